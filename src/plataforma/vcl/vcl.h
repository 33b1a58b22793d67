// vcl.h - the whole UI layer.
#pragma once
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Graphics.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/Teclas.h"
