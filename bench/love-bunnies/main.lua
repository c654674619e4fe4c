-- The bunnies load for LOVE: N moving textured sprites, P x P pixels (a 32 x 32 picture drawn at scale
-- P / 32), bouncing in 768 x 1024; after 30 warm-up frames it times 300 presented frames and prints
-- "love-bunnies N=<n> px=<p> fps=<f> ms/frame=<m> lit=<k>", k counting the lit pixels of the last
-- frame's centre 64 x 64 (read back after the clock stopped), as bench/bunnies does.
-- Arguments: N [P].
local WARMUP, TIMED = 30, 300
local bunnies, img, n, px = {}, nil, 10000, 32
local frame, start = 0, 0

function love.load(args)
  n = tonumber(args[1]) or n
  px = tonumber(args[2]) or px
  local data = love.image.newImageData(32, 32)
  for y = 0, 31 do
    for x = 0, 31 do
      local ear = y < 12 and (x == 10 or x == 11 or x == 20 or x == 21)
      local body = (x - 16) ^ 2 + (y - 21) ^ 2 < 100
      data:setPixel(x, y, 250 / 255, 240 / 255, 245 / 255, (ear or body) and 1 or 0)
    end
  end
  img = love.graphics.newImage(data)
  love.math.setRandomSeed(7)
  for i = 1, n do
    bunnies[i] = {x = love.math.random(16, 752), y = love.math.random(16, 1008),
                  vx = love.math.random(-240, 240), vy = love.math.random(-240, 240)}
  end
end

function love.update()
  local dt = 1 / 60
  for i = 1, n do
    local b = bunnies[i]
    b.x, b.y = b.x + b.vx * dt, b.y + b.vy * dt
    if b.x < 16 or b.x > 752 then b.vx = -b.vx; b.x = math.min(math.max(b.x, 16), 752) end
    if b.y < 16 or b.y > 1008 then b.vy = -b.vy; b.y = math.min(math.max(b.y, 16), 1008) end
  end
end

function love.draw()
  love.graphics.clear(0, 0, 0, 1)
  local s = px / 32
  for i = 1, n do
    local b = bunnies[i]
    love.graphics.draw(img, b.x, b.y, 0, s, s, 16, 16)
  end
end

local function litPixelsAtCentre(data)
  local w, h = data:getDimensions()
  local lit = 0
  for y = h / 2 - 32, h / 2 + 31 do
    for x = w / 2 - 32, w / 2 + 31 do
      local r, g, b = data:getPixel(x, y)
      if r > 32 / 255 or g > 32 / 255 or b > 32 / 255 then lit = lit + 1 end
    end
  end
  return lit
end

-- LOVE's own loop sleeps 1 ms a frame to spare the CPU; this one does not, so that both engines are
-- timed on the same work: events, update, draw, present.
function love.run()
  love.load(love.arg.parseGameArguments(arg))
  love.timer.step()
  local seconds
  return function()
    love.event.pump()
    for name in love.event.poll() do
      if name == "quit" then return 0 end
    end
    love.update(love.timer.step())
    love.graphics.origin()
    love.draw()
    if frame == WARMUP + TIMED then
      love.graphics.captureScreenshot(function(data)
        print(string.format("love-bunnies N=%d px=%d fps=%.1f ms/frame=%.3f lit=%d", n, px, TIMED / seconds,
                            1000 * seconds / TIMED, litPixelsAtCentre(data)))
        love.event.quit()
      end)
    end
    love.graphics.present()
    frame = frame + 1
    if frame == WARMUP then start = love.timer.getTime() end
    if frame == WARMUP + TIMED then seconds = love.timer.getTime() - start end
  end
end
