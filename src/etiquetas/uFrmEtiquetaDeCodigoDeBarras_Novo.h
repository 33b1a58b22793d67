// uFrmEtiquetaDeCodigoDeBarras_Novo.h - the newer barcode-label screen. For now its customer tab: a customer
// by code, CPF or CNPJ into the list of labels to print; the other tabs come with the labels work.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace etiquetas {

// The customer of a label as the customer tab shows it.
struct TEtiquetaCliente {
    std::string CodClie, Nome, CnpjCpf, Nasc, Cep, Cidade, Uf, Bairro, Ende;
};

// The customer query's condition by the typed text: a text of more than 6 characters by its digits, a shorter
// one padded with "0" to 6; up to 6 the code, up to 11 the CPF, up to 14 the CNPJ, longer nothing.
std::string EtiquetaCliente_Sql(const std::string& pTexto);
// The customer into pCliente; false when there is no active customer for the text.
bool EtiquetaCliente_Localizar(TIBCConnection& pBanco, const std::string& pTexto, TEtiquetaCliente& pCliente);
// The customer's labels into the list: the row of its document grows by the quantity, else a row is appended.
void EtiquetaCliente_Adicionar(TVirtualTable& pLista, const TEtiquetaCliente& pCliente, int pQuant,
                               const std::string& pPedido);

class TFrmEtiquetaDeCodigoDeBarras_Novo : public TForm {
public:
    explicit TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner);
    ~TFrmEtiquetaDeCodigoDeBarras_Novo() override;

    // The labels to print: Pedido, PartCod, PartNome, PartCep, PartCidade, PartUf, PartBairro, PartEnde,
    // CODIGO, NUMERO, DESCRICAO, REFE, QUANT.
    TVirtualTable cdsEtiquetas;

    TPageControl* PageControl1;
    TTabSheet* TabSheet7;  // "Cliente"
    TEdit* edtCodClie;
    TSpeedButton* btnPesquisar;
    TLabel *lblClie01Nome, *lblClie01Cpf, *lblClie01Nasc;
    TEdit *edtClie01Cep, *edtClie01Cidade, *edtClie01UF, *edtClie01Bairro, *edtClie01Ende;
    TEdit* edtClie01Qt;
    TBitBtn* BtnClie01Adicionar;
    TEdit* edtPedido;

    void edtCodClieKeyPress(TObject* Sender, Char& Key);
    void edtClie01QtKeyPress(TObject* Sender, Char& Key);
    void BtnClie01AdicionarClick(TObject* Sender);
    bool LocalizarCliente(const std::string& pTexto);
    void LimparCampos();

private:
    TEtiquetaCliente m_cliente;
};

extern TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo;

} // namespace etiquetas
