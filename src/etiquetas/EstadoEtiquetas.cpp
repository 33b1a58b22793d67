// The labels subsystem's state: its label and scale-load forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "etiquetas/uFrmEtiquetaDeGondolas.h"
#include "etiquetas/uFrmProd01BalancaCarga.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"

namespace etiquetas {

ESTADO_REGISTRAR("etiquetas: residentes", frmEtiquetaDeCodigoDeBarras, FrmEtiquetaDeCodigoDeBarras_Novo,
    frmEtiquetaDeGondolas, FrmProd01BalancaCarga);
ESTADO_REGISTRAR("etiquetas: carga de balança", BalancaCarga_ArtigosEscolher);
ESTADO_REGISTRAR("etiquetas: fotos dos produtos", Etiqueta_Imagens);

} // namespace etiquetas
