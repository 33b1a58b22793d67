// EtiquetaLista.cpp
#include "etiquetas/EtiquetaLista.h"

namespace etiquetas {

void EtiquetaLista_CriarCampos(TVirtualTable&) {}
std::string NomeDaGrade(const std::string& pNumero) { return pNumero; }
bool EtiquetaProduto_Localizar(TIBCConnection&, const std::string&, std::vector<TEtiquetaProduto>& pLinhas,
                               bool& pPorCodBarra)
{
    pLinhas.clear();
    pPorCodBarra = false;
    return true;
}
TEtiquetaPrecos EtiquetaProduto_Precos(const TEtiquetaProduto&, TDateTime) { return {}; }
std::vector<std::string> EtiquetaProduto_CodigosDeBarra(TIBCConnection&, const std::string&, const std::string&)
{
    return {};
}
void EtiquetaProduto_Adicionar(TVirtualTable&, const TEtiquetaLinhaProduto&, int) {}
bool EtiquetaProduto_TemEntrada(TIBCConnection&, const std::string&, const std::string&) { return true; }
TEtiquetaDocumentoMensagens EtiquetaDocumento_Mensagens(TEtiquetaDocumento) { return {}; }
std::vector<TEtiquetaDocumentoItem> EtiquetaDocumento_Itens(TIBCConnection&, TEtiquetaDocumento, const std::string&,
                                                            std::string& pMensagem)
{
    pMensagem.clear();
    return {};
}

} // namespace etiquetas
