-- The bunnies load for LOVE: N moving 32 x 32 textured sprites bouncing in 768 x 1024; after 30
-- warm-up frames it times 300 frames and prints "love-bunnies N=<n> fps=<f> ms/frame=<m>".
local WARMUP, TIMED = 30, 300
local bunnies, img, n = {}, nil, 10000
local frame, start = 0, 0

function love.load(args)
  n = tonumber(args[1]) or n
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
  for i = 1, n do
    local b = bunnies[i]
    love.graphics.draw(img, b.x, b.y, 0, 1, 1, 16, 16)
  end
end

-- Count each frame after it is presented, with the GPU's work finished.
local present = love.graphics.present
love.graphics.present = function()
  present()
  frame = frame + 1
  if frame == WARMUP then start = love.timer.getTime() end
  if frame == WARMUP + TIMED then
    local s = love.timer.getTime() - start
    print(string.format("love-bunnies N=%d fps=%.1f ms/frame=%.3f", n, TIMED / s, 1000 * s / TIMED))
    love.event.quit()
  end
end
