# The configuration of the shipped build, shared by scripts/play.sh and the release run of scripts/test.sh.
release_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DGRILLMOOR_QA_TOOLS=OFF -DGRILLMOOR_BENCH=OFF)
