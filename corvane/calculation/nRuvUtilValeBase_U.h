#pragma once
// Advances (VALE) and payroll loans (eConsignado) with their instalments
// (VALEPARCELA): the service that writes the instalments and the loan
// headers, and guards both against payroll and termination calculations that
// already discounted them.
//
// The advance module regenerates a normal advance's instalments after each
// save, checks the instalments' sum when its form closes and guards a
// deletion; the instalment module guards the deletion of one instalment; the
// payroll-loan import writes every line of the bank's list through one
// command block in one transaction. The service writes nothing through the
// data modules: its statements are built with TnSQLGenerator (values always
// bound) and collected in a TConvBlockCommand run inside transaction 1 of the
// host connection.
//
//   auto vale = TnRuvUtilValeBase::New();
//   vale->EhValeNormal().SetarParametros(std::move(parametros)).RegerarParcelas();
//
// Every refusal is a std::runtime_error carrying one of the messages below.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"

namespace fw {
class TnAviso;
class TConvBlockCommand;
class TnDMConexao;
}  // namespace fw

namespace corvane {

// ---- The service's messages.
inline constexpr const char* kMsgCompetenciaParcelaInvalida = "A competência da parcela é inválida para validação.";
inline constexpr const char* kMsgDataInvalidaValidacaoCalculo = "Data inválida para validação de cálculo.";
inline constexpr const char* kMsgExisteCalculoMensal =
    "Existe cálculo mensal em competência igual ou superior a Competência Inicial do vale";
// "Exclusão não permitida.\r\nO vale selecionado já foi descontado em um
// cálculo de %s.\r\nPara realizar a exclusão, primeiro exclua o cálculo e, em
// seguida, exclua o vale." with the calculation's name.
inline constexpr const char* kFmtValeJaDescontado =
    "Exclusão não permitida.\r\nO vale selecionado já foi descontado em um cálculo de %s.\r\nPara realizar a "
    "exclusão, primeiro exclua o cálculo e, em seguida, exclua o vale.";
inline constexpr const char* kCalculoRescisao = "Rescisão";
inline constexpr const char* kCalculoFolhaMensal = "Folha Mensal";
std::string MensagemValeJaDescontado(std::string_view calculo);
// "Na competência em que a importação está sendo realizada, o funcionário já
// possuiu uma parcela com status paga. (Número Contrato: %0:s / Funcionário:
// %1:s)"; the worker is "contract - name".
inline constexpr const char* kFmtParcelaPagaNaImportacao =
    "Na competência em que a importação está sendo realizada, o funcionário já possuiu uma parcela com status "
    "paga. (Número Contrato: %0:s / Funcionário: %1:s)";
std::string MensagemParcelaPagaNaImportacao(std::string_view nrDoc, int codigoFuncContr, std::string_view nome);

// ---- Instalment status (VALEPARCELA.TIPODESCONTO).
inline constexpr int kParcelaAPagar = 1;
inline constexpr int kParcelaNaoLancarEmFolha = 2;
inline constexpr int kParcelaQuitadaAntecipadamente = 3;
inline constexpr int kParcelaPaga = 4;

// ---- Origin of a row (ORIGEMDADO).
inline constexpr int kOrigemImportadoAlterado = 4;

// The pay-item structure codes (ESTRUTURA.CODIGOESTRUT) whose calculated
// items are an advance's discount.
inline constexpr std::string_view kEstruturasDescontoVale[] = {"97.05.03", "01.02.05", "97.05.04"};

// One advance or loan, as its callers describe it. Each field has a setter
// that returns the object (calls chain) and a getter of the same name.
class TnRuvUtilValeParams {
 public:
  static std::unique_ptr<TnRuvUtilValeParams> New() { return std::make_unique<TnRuvUtilValeParams>(); }

#define CORVANE_VALE_PARAM(Tipo, Nome, Inicial)              \
 public:                                                     \
  TnRuvUtilValeParams& Nome(Tipo valor) {                    \
    Nome##_ = std::move(valor);                              \
    return *this;                                            \
  }                                                          \
  Tipo const& Nome() const { return Nome##_; }               \
                                                             \
 private:                                                    \
  Tipo Nome##_ = Inicial;

  CORVANE_VALE_PARAM(int, CodigoEmpresa, 0)
  CORVANE_VALE_PARAM(int, CodigoFuncContr, 0)
  CORVANE_VALE_PARAM(std::string, NomeFuncContr, {})  // only for the import warning
  CORVANE_VALE_PARAM(int, CodigoTipoVale, 0)
  CORVANE_VALE_PARAM(fw::TnData, DataVale, {})
  CORVANE_VALE_PARAM(int, Sequencia, 0)       // SEQ; 0 or less: none yet
  CORVANE_VALE_PARAM(fw::TnData, Competencia, {})  // of one existing instalment
  CORVANE_VALE_PARAM(int, TipoDesconto, 0)     // that instalment's status
  CORVANE_VALE_PARAM(int, NumeroParcela, 0)    // how many instalments to generate
  CORVANE_VALE_PARAM(fw::TnData, CompetInicial, {})
  CORVANE_VALE_PARAM(fw::TnData, CompetFinal, {})
  CORVANE_VALE_PARAM(fw::TnDecimal, ValorLiquido, {})
  CORVANE_VALE_PARAM(bool, DescontarValeEmFolha, false)
  CORVANE_VALE_PARAM(int, OrigemDado, 0)
  CORVANE_VALE_PARAM(std::string, InstFinanc, {})
  CORVANE_VALE_PARAM(std::string, NrDoc, {})
  CORVANE_VALE_PARAM(fw::TnData, DataInicioContrat, {})
  CORVANE_VALE_PARAM(fw::TnData, DataFimContrato, {})
  CORVANE_VALE_PARAM(int, TotalParcelas, 0)
  CORVANE_VALE_PARAM(fw::TnDecimal, ValorParcela, {})
  CORVANE_VALE_PARAM(fw::TnDecimal, ValorEmprestimo, {})
  CORVANE_VALE_PARAM(fw::TnDecimal, ValorLiberado, {})
  CORVANE_VALE_PARAM(fw::TnAviso*, Avisos, nullptr)  // not owned
  CORVANE_VALE_PARAM(fw::TnData, CompetenciaInformada, {})
  CORVANE_VALE_PARAM(fw::TnData, CompetenciaArquivo, {})  // carried for the caller
  CORVANE_VALE_PARAM(int, CategoriaTrabalhador, 0)    // carried for the caller
  CORVANE_VALE_PARAM(int, CodigoUsuario, 0)
  CORVANE_VALE_PARAM(fw::TnDataHora, DataHoraLcto, {})
  CORVANE_VALE_PARAM(bool, PeriodoCalculado, false)

#undef CORVANE_VALE_PARAM
};

// One instalment generated in memory.
struct TRecParcela {
  int TipoDesconto = kParcelaAPagar;
  fw::TnData Compet;
  fw::TnDecimal ValorParcela;
};
using TParcelasArray = std::vector<TRecParcela>;

// The statements the service and its callers run; named parameters, nothing
// executed.
class TnRuvUtilValeSQL {
 public:
  // (pCodigoEmpresa, pCodigoFuncContr, pDataFim, pDataIni) COMPET: the latest
  // competence of the company's monthly periods (type 1) that list the
  // contract and whose payroll dates overlap the window.
  static std::string SQLCarregarHistCalculo();
  // (pCODIGOEMPRESA, pCODIGOFUNCCONTR, pDATAVALE, pSEQ) CODIGOUSUARIO,
  // DATAHORALCTO of the advance's latest stamped instalment (one row).
  static std::string SQLCarregarUltAlteracao();
  // (pCodigoEmpresa, pCompetVale) the company's calculated contracts in
  // periods of that competence or later, newest first.
  static std::string SQLConfirmarDescontarValeEmFolha();
  // (pCODIGOEMPRESA, pCODIGOFUNCCONTR, pDATAVALE, pSEQ) COMPET, TIPODESCONTO
  // of the advance's instalments by competence.
  static std::string SQLParcela();
  // (pCODIGOEMPRESA, pCODIGOFUNCCONTR, pDATAVALE, pCOMPET) DATAVALE, COMPET,
  // VALORPARCELA of the instalments of status 2 or 3 that a monthly period
  // of the company lists the contract in.
  static std::string SQLValidarCalculoSemDescontoFolha();
  // (pCODIGOEMPRESA, pCODIGOFUNCCONTR, pDATAVALE, pSEQ) VALORLIQUIDO and the
  // sum VALORPARCELA of the instalments; no row without instalments.
  static std::string SQLValorDetalhamentoIgualMaster();
  // (pCODIGOEMPRESA, pCODIGOFUNCCONTR, pDATAVALE, pSEQ) the instalments that
  // carry a calculation period.
  static std::string SQLVerificarExistenciaValeParcelasCalculadas();
  // (PCODIGOEMPRESA, PCOMPET, PCODIGOFUNCCONTR) the advance-discount
  // structure codes calculated for the contract in periods of PCOMPET.
  static std::string SQLVerificarCalculoEventoEstrutura();
  // (PCODIGOEMPRESA, PCODIGOFUNCCONTR, PDATA) the advance-discount structure
  // codes among the items of the contract's terminations dated PDATA or later.
  static std::string SQLVerificarCalculoRescisao();
};

// The service, used only through this interface; it goes with its last
// reference. Unless said otherwise each operation returns the interface so
// that calls chain.
class inRuvUtilValeBase {
 public:
  virtual ~inRuvUtilValeBase() = default;
  // Holds the parameter object (and owns it).
  virtual inRuvUtilValeBase& SetarParametros(std::unique_ptr<TnRuvUtilValeParams> parametros) = 0;
  // Works on a normal advance: AdicionarBlock generates every instalment from
  // count and net value.
  virtual inRuvUtilValeBase& EhValeNormal() = 0;
  // A new empty block on the host connection and transaction 1 started.
  virtual inRuvUtilValeBase& PrepararPersistencia(bool ehImportacao) = 0;
  // Runs the block and commits; on a failure rolls back and rethrows, nothing
  // of the block written.
  virtual inRuvUtilValeBase& ExecutarBlocoComandos() = 0;
  virtual TnRuvUtilValeParams& Parametros() = 0;
  // Refuses (kMsgExisteCalculoMensal) deleting an instalment not to be paid
  // (status other than 1) that a monthly period already lists the contract in.
  virtual inRuvUtilValeBase& ValidarDeleteParcela() = 0;
  // Whether the advance's instalments add up to its net value (true without
  // instalments), in exact decimals.
  virtual bool ValorDetalhamentoIgualMaster() = 0;
  // Import, first pass: a loan with a paid instalment in the imported
  // competence gets its warning, header and (unless the period is
  // calculated) that instalment's update; true when it had one.
  virtual bool ConferirPeriodoComParcelaCalculada() = 0;
  // Refuses (kMsgExisteCalculoMensal) deleting an advance whose instalments
  // a calculation already discounted.
  virtual inRuvUtilValeBase& VerificarValeParcelasCalculadas() = 0;
  // The calculation guard for CompetInicial.
  virtual inRuvUtilValeBase& ValidarCalculoCompetInicial() = 0;
  // The calculation guard for a competence (0 refused with
  // kMsgCompetenciaParcelaInvalida).
  virtual inRuvUtilValeBase& ValidarCalculoCompetencia(fw::TnData competencia) = 0;
  // Adds the statements of the current parameters to the block; when it
  // fails, none of them stays queued (nor of ConferirPeriodoComParcelaCalculada's).
  virtual inRuvUtilValeBase& AdicionarBlock() = 0;
  // PrepararPersistencia(false), AdicionarBlock, ExecutarBlocoComandos; on a
  // failure rolls back and rethrows.
  virtual inRuvUtilValeBase& RegerarParcelas() = 0;
};

class TnRuvUtilValeBase final : public inRuvUtilValeBase {
 public:
  // On the current context's host connection.
  static std::shared_ptr<inRuvUtilValeBase> New();
  static std::shared_ptr<inRuvUtilValeBase> New(fw::TnDMConexao& conexao);

  explicit TnRuvUtilValeBase(fw::TnDMConexao& conexao);
  ~TnRuvUtilValeBase() override;

  inRuvUtilValeBase& SetarParametros(std::unique_ptr<TnRuvUtilValeParams> parametros) override;
  inRuvUtilValeBase& EhValeNormal() override;
  inRuvUtilValeBase& PrepararPersistencia(bool ehImportacao) override;
  inRuvUtilValeBase& ExecutarBlocoComandos() override;
  TnRuvUtilValeParams& Parametros() override;
  inRuvUtilValeBase& ValidarDeleteParcela() override;
  bool ValorDetalhamentoIgualMaster() override;
  bool ConferirPeriodoComParcelaCalculada() override;
  inRuvUtilValeBase& VerificarValeParcelasCalculadas() override;
  inRuvUtilValeBase& ValidarCalculoCompetInicial() override;
  inRuvUtilValeBase& ValidarCalculoCompetencia(fw::TnData competencia) override;
  inRuvUtilValeBase& AdicionarBlock() override;
  inRuvUtilValeBase& RegerarParcelas() override;

  // The instalments of a normal advance, as AdicionarBlock writes them: n of
  // ValorLiquido / n rounded to cents, the last one taking the remainder;
  // status 4 up to ultimoCalculado when DescontarValeEmFolha is set.
  static TParcelasArray GerarParcelas(const TnRuvUtilValeParams& p, fw::TnData ultimoCalculado);
  // NROPARCELA of an instalment of competence compet: the months from
  // CompetInicial (days / 30.4375, rounded) plus 1, at least 1.
  static int NumeroDaParcela(fw::TnData compet, fw::TnData competInicial);

 private:
  fw::TnDMConexao& conexao_;
  std::unique_ptr<fw::TConvBlockCommand> FBlock;
  bool FEhImportacao = false;
  bool FEhValeNormal = false;
  std::unique_ptr<TnRuvUtilValeParams> FParametros;
  std::map<std::string, int> FListaSeq;
};

}  // namespace corvane
