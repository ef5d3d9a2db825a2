#pragma once
// Which intermittent contract (eSocial category 111) was convoked for which
// of the company's convocation periods (FUNCCONTRINTERMITENTE): the call's
// date and time, the payment date, the worker's answer (situation) with its
// date and time, the processing status and the place of work. A saved row is
// the convocation event S-2260 for a company still on a layout before the
// simplified one; the receipts and the worked days of the contract name it.
// Reads the contract's admission, dismissal and category (FUNCCONTRATO), the
// period (CONVOCACAOINTERMITENTE) and the calculation history
// (FUNCCONTRINTERMHSCALC) that keeps a calculated convocation from going.
#include <memory>
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/framework/values/nValor_U.h"

namespace bookkeeping {
class TneSocialLabelStatus;
}  // namespace bookkeeping

namespace corvane {

inline constexpr const char* kClasseFuncContrIntermitente = "TnRuvDMFuncContrIntermitente";

inline constexpr const char* kMsgConvocacaoInicioAntesAdmissao =
    "Data Inicial da convocação não pode ser \r\n menor que a Data de Admissão!";
inline constexpr const char* kMsgDataConvocacaoAntesAdmissao =
    "Data da convocação não pode ser \r\n menor que a Data de Admissão!";
inline constexpr const char* kPerguntaPagamentoAntesInicio =
    "Data de Pagamento menor que a Data Inicial! Deseja continuar?";
inline constexpr const char* kMsgPagamentoAntesInicio = "Informe uma Data de Pagamento \r\nigual ou maior que a Data Inicial!";
inline constexpr const char* kMsgNaoIntermitente = "Funcionário não está no contrato intermitente.\r\nVerifique!";
inline constexpr const char* kMsgDataSituacaoVazia = "O campo Data da Situação não pode estar vazio!";
inline constexpr const char* kMsgConvocacaoContempla = "Já existe uma convocação que contempla o período";
inline constexpr const char* kMsgS2260Simplificado =
    "A partir do layout simplificado do eSocial não serão mais geradas as transações para o evento S-2260";
inline constexpr const char* kMsgExclusaoComHistoricoCalculo =
    "Não foi possível excluir o registro do detalhe (Cadastro: Convocação)";

// The STATUS values a situation allows: 0, 2 and 3 "Recebido=2"; 1 "Novo=0"
// and "Enviado=1"; any other the calculation's 3, 4 and 5.
std::string ListaStatusDaSituacao(int situacao);

// Refuses (kMsgExclusaoComHistoricoCalculo) the deletion of a convocation
// whose calculation history has a row.
void ValidaExclusaoConvocacaoCalculada(int empresa, int contrato, int convocacao);

// Its value lists, labels, switches and value expressions are the
// FUNCCONTRINTERMITENTE entries of schema/intermitente.tbl.
class TnRuvDMFuncContrIntermitente : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  TnRuvDMFuncContrIntermitente();
  ~TnRuvDMFuncContrIntermitente() override;

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  bool EventoHabilitado(int codigoEmpresa) override;

  // The contract's admission, dismissal and category, read by the checks:
  // the statement and its two parameters (company, contract).
  static std::string PegarSqlData();
  static fw::TnValores PegarParamData(int empresa, int contrato);

 private:
  void CriarBotoesReciboWeb();
  void AbrirRecibo();
  void ConfigurarWeb();
  void MontarListaStatus();
  void PreencherHoraAtual(const char* campoHora);
  void ChecarAdmissao(fw::TnData admissao, fw::TnData inicioConvocacao);
  void ChecarPagamento(fw::TnData inicioConvocacao);
  void ChecarDataSituacao();
  void ChecarPeriodoConvocado();
  int Inteiro(const char* nome) const;
  fw::TnData Data(const char* nome) const;

  std::unique_ptr<bookkeeping::TneSocialLabelStatus> FStatusEsocial;
};

// The convocations, read only, refusing like the module the deletion of a
// calculated one.
class TnRuvDCFuncContrIntermitente : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMFuncContrIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrIntermitente_U
