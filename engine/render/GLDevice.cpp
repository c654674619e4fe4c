// OpenGL ES 2.0 device: one textured, vertex-coloured program; streamed vertex and index buffers.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace eng {
namespace {

// Positions arrive in the target's units, and u_proj turns them into clip space with one scale and
// one offset per axis. Depth is fixed at 0, so draw order alone decides what covers what.
const char* kVertexShader = R"(#version 100
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_proj; // scale x, scale y, offset x, offset y
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_pos.x * u_proj.x + u_proj.z, a_pos.y * u_proj.y + u_proj.w, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* kFragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_color;
}
)";

// Compiles one stage. On failure the driver's message, cut to fit the buffer, goes to the log, and
// the shader name is returned either way.
GLuint compile(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log::error(std::string("shader does not compile: ") + buf);
    }
    return s;
}

// Keeps one program, one vertex buffer and one index buffer bound for its whole life, so draw()
// only refills the buffers and changes texture or blend state when they differ from the last
// recorded. The recorded state holds only while texture binds and blend changes go through this
// class.
class GLDevice final : public RenderDevice {
public:
    GLDevice() {
        program_ = glCreateProgram();
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        // Attribute slots are fixed before linking because a binding only takes effect at the next
        // link; the pointers set up below rely on slots 0, 1 and 2.
        glBindAttribLocation(program_, 0, "a_pos");
        glBindAttribLocation(program_, 1, "a_uv");
        glBindAttribLocation(program_, 2, "a_color");
        glLinkProgram(program_);
        // Deleting an attached shader only marks it; GL frees it once the program goes.
        glDeleteShader(vs);
        glDeleteShader(fs);
        glUseProgram(program_);
        uProj_ = glGetUniformLocation(program_, "u_proj");
        glUniform1i(glGetUniformLocation(program_, "u_tex"), 0);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex
        // buffer must be bound before the pointers are set.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        // Normalised: colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }
    ~GLDevice() override {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteProgram(program_);
    }
    bool isNull() const override { return false; }

    uint32_t createTexture(int w, int h, const uint8_t* rgba) override {
        GLuint t = 0;
        glGenTextures(1, &t);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t);
        boundTex_ = t;
        // Clamp to edge: a texture rectangle larger than the picture stretches its edge pixels; it is also
        // what non-power-of-two textures need on GL ES 2.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++stats_.textureUploads;
        return t;
    }
    // Respecifies the whole image, so the size may differ from before; filter and wrap settings
    // stay with the texture.
    void updateTexture(uint32_t tex, int w, int h, const uint8_t* rgba) override {
        glBindTexture(GL_TEXTURE_2D, tex);
        boundTex_ = tex;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        ++stats_.textureUploads;
    }
    void deleteTexture(uint32_t tex) override {
        GLuint t = tex;
        // GL falls back to texture 0 when the bound one is deleted, and may hand the same name out
        // again. Forgetting it here makes draw() bind a later texture of that name.
        if (boundTex_ == tex) boundTex_ = 0;
        glDeleteTextures(1, &t);
    }
    // Wraps an existing texture in a framebuffer and puts back the previous binding, so it can be
    // called in the middle of drawing. It returns 0 on failure, which is also the default
    // framebuffer's name, so check the result before binding it.
    uint32_t createTarget(uint32_t tex) override {
        GLuint fbo = 0;
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        if (!complete) {
            log::warn("render texture framebuffer is incomplete");
            glDeleteFramebuffers(1, &fbo);
            return 0;
        }
        return fbo;
    }
    void deleteTarget(uint32_t target) override {
        GLuint f = target;
        glDeleteFramebuffers(1, &f);
    }
    void bindTarget(uint32_t target, int pw, int ph, Size units) override {
        noteTarget(pw, ph, units);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, pw, ph);
        // Maps 0..units to -1..1 on each axis: with a width of 768, x = 384 gives 384 * 2 / 768 -
        // 1 = 0, the centre. Both unit sizes must be non-zero.
        glUniform4f(uProj_, 2.f / units.width, 2.f / units.height, -1.f, -1.f);
    }
    void clear(Color4F c) override {
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        // glClear obeys the scissor box, so the test is off while the whole target is cleared,
        // then restored.
        glDisable(GL_SCISSOR_TEST);
        // Colour is premultiplied by alpha: red 1 at alpha 0.5 is stored as 0.5.
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    void setScissor(int x, int y, int w, int h) override {
        noteScissor(x, y, w, h);
        // A negative width or height switches clipping off; a zero size keeps it on and lets
        // nothing through.
        if (w < 0 || h < 0) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    void draw(const Vertex* v, size_t n, const uint16_t* idx, size_t ni, uint32_t tex, BlendFunc b) override {
        if (tex != boundTex_) {
            glBindTexture(GL_TEXTURE_2D, tex);
            boundTex_ = tex;
        }
        if (!(b == blend_)) {
            glBlendFunc(b.src, b.dst);
            blend_ = b;
        }
        // Orphan and refill: the usual streaming pattern for GL ES 2.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vertex)), v, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ni * sizeof(uint16_t)), idx, GL_STREAM_DRAW);
        // The null pointer is offset 0 into the bound index buffer. Indices are 16-bit, so one
        // draw can address at most 65536 vertices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ni), GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.vertices += n;
        countDraw(v, n, idx, ni);
    }
    Image readPixels(int x, int y, int w, int h) override {
        Image img(w, h);
        std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        for (int row = 0; row < h; ++row) {
            // GL returns the bottom row first, so rows are flipped: with h = 4, image row 0 comes
            // from raw row 3.
            const uint8_t* src = &raw[static_cast<size_t>(h - 1 - row) * w * 4];
            uint8_t* dst = img.pixel(0, row);
            std::memcpy(dst, src, static_cast<size_t>(w) * 4);
            // A frame is opaque nearly everywhere; only its see-through pixels need the division (a
            // stop signal's last picture waits for this loop).
            for (int i = 0; i < w; ++i) {
                uint8_t a = src[i * 4 + 3];
                if (a == 255) continue;
                // Undoes the premultiplied alpha, rounding to nearest: a channel of 64 at alpha
                // 128 gives (64 * 255 + 64) / 128 = 128. Zero alpha yields black instead of
                // dividing by zero, and the cap handles channels brighter than their alpha.
                for (int c = 0; c < 3; ++c)
                    dst[i * 4 + c] = a ? static_cast<uint8_t>(std::min(255, (src[i * 4 + c] * 255 + a / 2) / a)) : 0;
            }
        }
        return img;
    }

private:
    GLuint program_ = 0, vbo_ = 0, ibo_ = 0;
    GLint uProj_ = -1;
    uint32_t boundTex_ = 0;
    // Starts at a value that is no GL blend factor, so the first draw with a real blend function
    // sets it.
    BlendFunc blend_{0xFFFF, 0xFFFF};
};

}  // namespace

// Needs a current GL context, since the constructor issues GL calls at once.
std::unique_ptr<RenderDevice> createGLDevice() { return std::make_unique<GLDevice>(); }

}  // namespace eng
