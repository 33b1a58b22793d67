// uFrameWebConsCnpjCpf.h - the frame that registration screens embed to fill a customer's or supplier's data by
// CNPJ from the public company register, the state's taxpayer register and the postcode service.
//
// The captcha consultation of the federal revenue (CPF by birth date, CNPJ by captcha image) has no service this
// program can reach: its controls stay hidden and a number of fewer than 14 digits is not consulted.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace cadastros {

// What one consultation found, as the frame offers it to its host.
struct TWebConsCnpjCpf_Dados {
    std::string Nome, Fantasia, Inscr;
    bool EndPossui = false;  // a district or an address was found
    std::string Cep, Cod_Uf, Cod_Cida, Bairro, Endereco;
    std::string Email, Telefone, Telefone2;
};

// The result line of a consultation: its text and whether it is a failure or a partial result (red) or the
// taxpayer register's reason (blue).
struct TWebConsCnpjCpf_Mensagem {
    std::string Texto;
    bool Falha = false;
};

// pEndereco, then " " and pNumero when not empty, then " " and pComplemento when not empty.
std::string WebConsCnpjCpf_Endereco(const std::string& pEndereco, const std::string& pNumero,
                                    const std::string& pComplemento);

// The consultation of a CNPJ: the company register; then the taxpayer register of the state pUf when the
// station store's certificate passes its check, else the postcode service for the state and city codes. pUf
// becomes the company register's state when pUfs holds it. False when the company register answered an error
// (its text in pMensagem). Raises, as the company register's lookup does, for a blank or invalid CNPJ.
bool WebConsCnpjCpf_ConsultarCnpj(TForm* pChamadoPeloForm, const std::string& pCnpj,
                                  const std::vector<std::string>& pUfs, std::string& pUf,
                                  TWebConsCnpjCpf_Dados& pDados, TWebConsCnpjCpf_Mensagem& pMensagem);

class TFrameWebConsCnpjCpf : public TPanel {
public:
    explicit TFrameWebConsCnpjCpf(TComponent* AOwner);
    ~TFrameWebConsCnpjCpf() override;

    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }
    // Prepares the frame for a number: a CNPJ shows the state chooser on the station store's state; the results
    // of the last number are cleared.
    void setCnpjCpf(TForm* pChamadoPeloForm, const std::string& pCnpJCpf, bool pConsCpfHab);
    // True when the number was consulted; the results are then in the getters.
    bool Consultar();

    bool getConsulta() const { return vConsulta; }
    std::string getNome() const { return vDados.Nome; }
    std::string getFantasia() const { return vDados.Fantasia; }
    std::string getInscr() const { return vDados.Inscr; }
    bool getEndPossui() const { return vDados.EndPossui; }
    std::string getCep() const { return vDados.Cep; }
    std::string getCod_Uf() const { return vDados.Cod_Uf; }
    std::string getCod_Cida() const { return vDados.Cod_Cida; }
    std::string getBairro() const { return vDados.Bairro; }
    std::string getEndereco() const { return vDados.Endereco; }
    std::string getEmail() const { return vDados.Email; }
    std::string getTelefone() const { return vDados.Telefone; }
    std::string getTelefone2() const { return vDados.Telefone2; }
    std::string getEndeCompleto() const { return vDados.Endereco; }  // number and complement included

    TSpeedButton* btnConsultar;
    TLabel* LblMsg;
    TLabel* LblNovidade;
    TLabel* LblDNasc;
    TEdit* EditDtNasc;
    TPanel* Panel3;
    TImage* Image1;
    TLabel* Label14;
    TEdit* EditCaptcha;
    TLabel* LabAtualizarCaptcha;
    TLabel* lblUF;
    TComboBox* edtUF;
    TCheckBox* ckRemoverEspacosDuplos;
    TTimer* Timer1;

    void btnConsultarClick(TObject* Sender);
    void EditDtNascKeyPress(TObject* Sender, Char& Key);
    void edtUFKeyPress(TObject* Sender, Char& Key);
    void EditCaptchaKeyPress(TObject* Sender, Char& Key);
    void Timer1Timer(TObject* Sender);

private:
    TForm* vChamadoPeloForm = nullptr;
    bool vWebConsCpfHab = false;
    std::string vpCnpjCpf;
    bool vConsulta = false;
    TWebConsCnpjCpf_Dados vDados;
};

} // namespace cadastros
