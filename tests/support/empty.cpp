// Shared helpers of the game tests live here.
