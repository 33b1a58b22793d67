// uFrmCadCirculacaoClientes_Pesquisa.h - "Pesquisa de cadastro de circulação de clientes": every store's traffic
// rows, by a span of days or all of them; the chosen row goes back to the register.
#pragma once
#include "fidelidade/uFrmCadCirculacaoClientes.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <optional>

namespace fidelidade {

class TFrmCadCirculacaoClientes_Pesquisa : public TForm {
public:
    explicit TFrmCadCirculacaoClientes_Pesquisa(TComponent* AOwner);
    ~TFrmCadCirculacaoClientes_Pesquisa() override;

    TPanel* pnlFiltro;
    TCheckBox* cbFiltroData;
    TDateEdit* Data1;
    TDateEdit* Data2;
    TBitBtn* btnPesquisar;
    TDBGrid* DBGrid1;
    TPanel* pnlBotoes;
    TBitBtn* btnCancelar;
    TClientDataSet cdsCirculacao;

    // The row chosen when the search closed with mrOk.
    std::optional<TCirculacao> vEscolhido;

    void FormShow(TObject* Sender);
    void FormKeyPress(TObject* Sender, Char& Key);
    void cbFiltroDataClick(TObject* Sender);
    void Data1Exit(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void Escolher();

private:
    std::unique_ptr<TDataSetModel> m_modelo;
    std::vector<TCirculacao> m_linhas;
};

} // namespace fidelidade
