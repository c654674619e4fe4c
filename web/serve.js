// A static server for the built site (index.html, velmora.js, .wasm, .data) on this machine only.
// `node serve.js DIR [PORT]` serves DIR until stopped (on 127.0.0.1, or HOST); the test suite starts it
// on a free port.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function serve(root, port = 0, host = '127.0.0.1') {
  root = path.resolve(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }  // no way out of the site
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404).end('not found'); return; }
      res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                          'Content-Length': st.size, 'Cache-Control': 'no-cache'});
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = {serve};

if (require.main === module) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) { console.error('usage: node serve.js SITE_DIR [PORT]'); process.exit(2); }
  const host = process.env.HOST || '127.0.0.1';
  serve(dir, Number(port || 8080), host).then((s) => {
    console.log(`serving ${path.resolve(dir)} at http://${host === '0.0.0.0' ? 'localhost' : host}:${s.address().port}/`);
  }, (e) => { console.error(`cannot serve: ${e.message}`); process.exit(1); });
}
