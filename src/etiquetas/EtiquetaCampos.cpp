// EtiquetaCampos.cpp - the template language of the label models.
#include "etiquetas/EtiquetaCampos.h"

namespace etiquetas {

TEtiquetaApelidos ApelidosCarregar(bool) { return {}; }
TEtiquetaApelidos ApelidosCarregar() { return {}; }
std::string EtiquetaCampos_Numerar(const std::string& pNomeCampo, int) { return pNomeCampo; }
bool EtiquetaCampos_ContemTag(const std::string&, const std::string&) { return false; }
bool EtiquetaCampos_ContemPreco(const std::string&) { return false; }
TEtiquetaLinha EtiquetaLinha_DoRegistro(TDataSet&) { return {}; }
TEtiquetaImpressao EtiquetaImpressao_DaSessao(int, const std::string&, int, TEtiquetaPrecoEscolha) { return {}; }
TEtiquetaItem EtiquetaItem_Preparar(const std::string&, const std::string&, int, int, int) { return {}; }
void SubstituirCampos(int, TEtiquetaItem&, const TEtiquetaImpressao&, const TEtiquetaLinha&) {}
TEtiquetaItem EtiquetaItem_Preencher(const std::string&, const std::string&, int, int, int,
                                     const TEtiquetaImpressao&, const TEtiquetaLinha&) { return {}; }
std::string EtiquetaCampos_FormatoPreco(Currency, bool, const TEtiquetaImpressao&) { return {}; }
std::string EtiquetaCampos_TabelaDePreco(const std::string&, const std::string&) { return {}; }
std::string EtiquetaCampos_QtLinha(const std::string& p, int) { return p; }

} // namespace etiquetas
