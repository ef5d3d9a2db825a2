#pragma once
// The judicial alimonies a contract pays (PENSAOJUD), one row per
// beneficiary: who receives it, how (period, mode, bank account), how much
// (a percentage or a fixed value), on which payrolls it is discounted and in
// which period it is in force. The pay items of its base, per pay kind, are
// its seven detail pages (nRuvDMPensaoJudEv_U and siblings); deleting an
// alimony deletes them in the same transaction. A change of the payment type
// makes a new pay-item order due (nRuvDMOrdemEventosPensao_U). The portal
// staging posts into an instance named with "_Ins".
#include <string>

#include "nRuvDMOrdemEventosPensao_U.h"

namespace corvane {

inline constexpr const char* kMsgBancoInvalido = "Código do Banco Inválido!";
inline constexpr const char* kMsgBeneficiadoInvalido = "Código do Beneficiado Inválido!";
inline constexpr const char* kMsgModoPagamentoInvalido = "Modo de Pagamento Inválido!";
inline constexpr const char* kMsgAgenciaInvalida = "Número da Agência Inválido!";
inline constexpr const char* kMsgContaInvalida = "Número da Conta deve ser maior que Zero!";
inline constexpr const char* kMsgPercValorInvalido = "Percentual/Valor do Benefício deve ser maior que Zero!";
inline constexpr const char* kMsgPeriodoPagamentoInvalido = "Período de Pagamento Inválido!";
inline constexpr const char* kMsgTipoContaInvalido = "Tipo de Conta Inválido!";
inline constexpr const char* kMsgTipoPagamentoInvalido = "Tipo de Pagamento Inválido!";
inline constexpr const char* kMsgDataFinalPensao = "Data Final não pode ser menor que a data inicial";
inline constexpr const char* kMsgCPFBeneficiarioObrigatorio = "O Preenchimento do Campo CPF é Obrigatório!";
inline constexpr const char* kMsgNascimentoSemCPF =
    "O preenchimento do campo Data Nascimento é obrigatório quando o CPF não é informado!";
inline constexpr const char* kMsgExcluirPensao =
    "Pensão Judicial Atenção, todos os dados deste Beneficiado de Pensão Judicial serão \"Excluídos\"!";

inline constexpr const char* kClasseDuplicarPensaoJudEv = "TnruvDPDuplicarPensaoJudEv";
inline constexpr const char* kChavePensaoJud = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF";

// An account number counts when it has a digit or letter other than zero.
bool NumeroContaInformado(const std::string& conta);

class TnRuvDMPensaoJud : public TnRuvDMOrdemEventosPensao {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The web client's configuration: {"gUtilPPP": ..., "eSocialLigado": true}.
  // The postal codes are looked up on the server (ConsultarCEP): no key of
  // the service leaves it.
  std::string PegarJsonConfigExtra();
  // The address of CEPBENEF, through the installed postal-code service.
  void ConsultarCEP();

 private:
  void FormatarCPF(bool doDataSet);
  void ChecarModoPagamento();
  void ChecarCodigos() const;
  void ChecarValores() const;
  void ChecarDatas() const;
  void ChecarCPFPelaIdade() const;
  void ChecarNascimento() const;
};

}  // namespace corvane

namespace nRuvDMPensaoJud_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPensaoJud_U
