"""The cooking scene's particle definitions (assets/CookingView/*.plist), written from the salt's
definition format: a stream poured from a bottle (its colour set by the scene), the chutney's thicker
stream, the sizzle of the hot pan and the steam over it."""
import os

from cookbase import ASSETS

BASE = dict(angle=270, angleVariance=0, blendFuncDestination=771, blendFuncSource=770, duration=-1,
            emissionRate=60, emitterType=0, gravityx=0, gravityy=0, maxParticles=60, maxRadius=0,
            maxRadiusVariance=0, minRadius=0, minRadiusVariance=0, particleLifespan=0.5, particleLifespanVariance=0.05,
            radialAccelVariance=0, radialAcceleration=0, rotatePerSecond=0, rotatePerSecondVariance=0,
            rotationEnd=0, rotationEndVariance=0, rotationStart=0, rotationStartVariance=0,
            sourcePositionVariancex=0, sourcePositionVariancey=0, sourcePositionx=0, sourcePositiony=0,
            speed=60, speedVariance=10, startParticleSize=16, startParticleSizeVariance=2, finishParticleSize=16,
            finishParticleSizeVariance=0, tangentialAccelVariance=0, tangentialAcceleration=0,
            textureFileName='BurnSprite.png', yCoordFlipped=1)
COLOURS = ('Red', 'Green', 'Blue', 'Alpha')


def colour(prefix, rgba, var=(0, 0, 0, 0)):
    d = {}
    for name, v, dv in zip(COLOURS, rgba, var):
        d[f'{prefix}Color{name}'] = v
        d[f'{prefix}ColorVariance{name}'] = dv
    return d


def write(name, note, **over):
    d = dict(BASE)
    d.update(over)
    lines = []
    for k in sorted(d):
        v = d[k]
        if isinstance(v, str):
            lines.append(f'    <key>{k}</key>\n    <string>{v}</string>')
        elif isinstance(v, int) and k in ('blendFuncDestination', 'blendFuncSource', 'emitterType', 'maxParticles', 'yCoordFlipped'):
            lines.append(f'    <key>{k}</key>\n    <integer>{v}</integer>')
        else:
            lines.append(f'    <key>{k}</key>\n    <real>{v}</real>')
    doc = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
           f'<plist version="1.0">\n<!-- {note} -->\n<dict>\n' + '\n'.join(lines) + '\n</dict>\n</plist>\n')
    with open(os.path.join(ASSETS, name), 'w') as out:
        out.write(doc)


def main():
    # A steady stream falling from the bottle's mouth into the pan (about 110 units), tinted per bottle.
    write('pouringParticle.plist', 'a sauce poured from a bottle: soft drops in a narrow falling stream; the scene sets its colour',
          emissionRate=90, maxParticles=70, particleLifespan=0.55, speed=40, speedVariance=6, gravityy=-600,
          angleVariance=3, sourcePositionVariancex=2, startParticleSize=18, startParticleSizeVariance=3, finishParticleSize=14,
          **colour('start', (0.6, 0.4, 0.2, 1)), **colour('finish', (0.6, 0.4, 0.2, 0.9)))
    write('WhitePouring.plist', 'a thick chutney squeezed from a bottle: bigger drops, a little slower; the scene sets its colour',
          emissionRate=70, maxParticles=60, particleLifespan=0.6, speed=30, speedVariance=5, gravityy=-500,
          angleVariance=2, sourcePositionVariancex=1.5, startParticleSize=22, startParticleSizeVariance=3, finishParticleSize=18,
          **colour('start', (0.9, 0.9, 0.9, 1)), **colour('finish', (0.9, 0.9, 0.9, 0.9)))
    # The hot pan: small bright spits jumping up from the whole surface and falling back.
    write('panParticle.plist', 'the sizzle of the hot pan: small bright spits that jump up all over the surface and fall back',
          angle=90, angleVariance=35, emissionRate=40, maxParticles=40, particleLifespan=0.45, particleLifespanVariance=0.15,
          speed=70, speedVariance=30, gravityy=-300, sourcePositionVariancex=100, sourcePositionVariancey=18,
          startParticleSize=8, startParticleSizeVariance=3, finishParticleSize=3,
          **colour('start', (1, 0.95, 0.75, 0.9)), **colour('finish', (1, 0.85, 0.5, 0)))
    write('steamParticle.plist', 'steam rising from the pan: big soft puffs that grow, drift and fade',
          angle=90, angleVariance=12, emissionRate=7, maxParticles=24, particleLifespan=2.6, particleLifespanVariance=0.5,
          speed=45, speedVariance=10, gravityx=6, gravityy=8, sourcePositionVariancex=80, sourcePositionVariancey=8,
          startParticleSize=60, startParticleSizeVariance=16, finishParticleSize=150, finishParticleSizeVariance=30,
          **colour('start', (1, 1, 1, 0.35)), **colour('finish', (1, 1, 1, 0)))
    print('wrote the particles')


if __name__ == '__main__':
    main()
