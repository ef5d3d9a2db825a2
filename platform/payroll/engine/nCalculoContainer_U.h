#pragma once
// The notification container: what the notification checks read for a set
// of contracts of one company in one month, gathered once by named
// statements, and the filter that turns it into the manager's checks for
// the worker at hand.
//
//   TCalculoContainer c({.empresa = 1, .competencia = ini, .inicio = ini, .fim = fim, .funcs = "1;2;51"});
//   c.SetDataReferencia(dataRescisao);
//   c.Abrir();
//   for each contract: c.SetContratoAtual(k);
//     if (!c.LocalizarFuncionario(1, k)) -> kMsgFuncionarioNaoEncontrado
//     gerente.LimparFiltros();
//     gerente.AdicionarFiltro(std::make_unique<TnRuvNotFiltroContainer>(c));
//     gerente.VerificarFiltros(); gerente.GerarCDS();
//
// The statements are kept by name ("%0:s", "%1:s" take the text arguments
// the container builds from code: the contracts' condition on F.CODIGOFUNCCONTR,
// a table or column name); their values are bound parameters.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nRuvGerenteNotificacao_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace payroll {

inline constexpr const char* kSQLRuvNotificacaoCfgEmpresaRuv = "RuvNotificacaoCfgEmpresaRuv";
inline constexpr const char* kSQLRuvNotificacaoFuncionario = "RuvNotificacaoFuncionario";
inline constexpr const char* kSQLRuvNotificacaoEmp = "RuvNotificacaoEmp";
inline constexpr const char* kSQLRuvNotificacaoFuncEstabil = "RuvNotificacaoFuncEstabil";
inline constexpr const char* kSQLSindicato06 = "Sindicato06";
inline constexpr const char* kSQLRuvNotificacaoAvPrevRescisao = "RuvNotificacaoAvPrevRescisao";
inline constexpr const char* kSQLRuvNotificacaoFuncAvPrev = "RuvNotificacaoFuncAvPrev";
inline constexpr const char* kSQLRuvNotificacaoAfastamento = "RuvNotificacaoAfastamento";
inline constexpr const char* kSQLRuvNotificacaoPeriodoAquis = "RuvNotificacaoPeriodoAquis";
inline constexpr const char* kSQLRuvNotificacaoProgFerias = "RuvNotificacaoProgFerias";
inline constexpr const char* kSQLRuvNotificacaoFuncExameMedico = "RuvNotificacaoFuncExameMedico";
inline constexpr const char* kSQLRuvNotificacaoAfastTempoServ = "RuvNotificacaoAfastTempoServ";
inline constexpr const char* kSQLRuvNotificacaoFuncCargo = "RuvNotificacaoFuncCargo";
inline constexpr const char* kSQLRuvNotificacaoFuncDoc = "RuvNotificacaoFuncDoc";
inline constexpr const char* kSQLRuvNotificacaoNotEvento = "RuvNotificacaoNotEvento";
// The dataset of the office's settings row(s), by this name.
inline constexpr const char* kDataSetRuvNotificacao = "RUVNOTIFICACAO";

// Removes the statements above; the container registers them itself when
// they are missing.
void RemoverSQLNotificacao();

inline constexpr const char* kMsgFuncionarioNaoEncontrado = "Funcionário não encontrado";
// The days ahead a check looks when the office's row gives none.
inline constexpr int kHorizonteNotificacaoPadrao = 60;

// The check captions, as the grids and the report show them.
inline constexpr const char* kCaptionFeriasVencer = "Férias a vencer";
inline constexpr const char* kCaptionFeriasDobro = "Férias em dobro";
inline constexpr const char* kCaptionFeriasProgramadas = "Férias programadas";
inline constexpr const char* kCaptionEstabilidade = "Funcionários com estabilidade";
inline constexpr const char* kCaptionDataBase = "Data base do sindicato nos próximos 30 dias";
inline constexpr const char* kCaptionContratoExperiencia = "Vencimento do contrato de experiência";
inline constexpr const char* kCaptionExameMedico = "Vencimento de exame médico";
inline constexpr const char* kCaptionRetornoAfastamento = "Retorno de afastamento";
inline constexpr const char* kCaptionAvisoPrevio = "Aviso prévio cadastrado";
inline constexpr const char* kCaptionAvisoPrevioRescisao = "Aviso prévio com rescisão calculada";
inline constexpr const char* kCaptionAvisoPrevioProporcional = "Aviso prévio proporcional";

struct TnParametrosContainer {
  int empresa = 0;
  fw::TnData competencia;  // the month's first day
  fw::TnData inicio;       // the first day the data covers
  fw::TnData fim;          // the last day
  // The selection texts of the caller (kept trimmed): company,
  // establishment, organisational classification and union.
  std::string codigoEmpresa, codigoEstab, classifOrgan, codigoSind;
  // The contracts, as an interval text of codes ("1;2;51", "1-5").
  std::string funcs;
  // The days ahead a check looks when the office's row gives none.
  int horizonte = kHorizonteNotificacaoPadrao;
};

class TCalculoContainer {
 public:
  // The texts are trimmed; the contracts' condition is built here
  // (std::invalid_argument for a contracts text that is no interval).
  explicit TCalculoContainer(TnParametrosContainer parametros);
  ~TCalculoContainer();
  TCalculoContainer(const TCalculoContainer&) = delete;
  TCalculoContainer& operator=(const TCalculoContainer&) = delete;

  const TnParametrosContainer& Parametros() const { return p_; }
  // "F.CODIGOFUNCCONTR IN (...)"; "1 = 1" for an empty contracts text.
  const std::string& CondicaoContratos() const { return condicao_; }

  // Runs the statements, in their order, on the connection (the current
  // context's by default); a second call runs them again.
  void Abrir();
  void Abrir(fw::TnDMConexao& conexao);
  bool Aberto() const { return !dados_.empty(); }

  // A dataset by statement name (or kDataSetRuvNotificacao); null before
  // Abrir and for another name.
  fw::TnClientDataSet* DataSet(std::string_view nome) const;
  // The worker dataset (RuvNotificacaoFuncionario), sorted by company and
  // contract; std::logic_error before Abrir.
  fw::TnClientDataSet& Funcionarios() const;

  void SetContratoAtual(int contrato) { contratoAtual_ = contrato; }
  int ContratoAtual() const { return contratoAtual_; }
  // Moves the worker dataset to (company, contract); false when the
  // container holds no such worker.
  bool LocalizarFuncionario(int empresa, int contrato) const;

  // The date the checks count from (a notice's termination date); the
  // period's end when none was given.
  void SetDataReferencia(fw::TnData data) { referencia_ = data; }
  fw::TnData DataReferencia() const { return referencia_.EhZero() ? p_.fim : referencia_; }

 private:
  TnParametrosContainer p_;
  std::string condicao_;
  int contratoAtual_ = 0;
  fw::TnData referencia_;
  std::map<std::string, std::unique_ptr<fw::TnClientDataSet>, fw::TnMenorSemCaixa> dados_;
  std::unique_ptr<fw::TnClientDataSet> examesPorData_;

  fw::TnClientDataSet& Executar(fw::TnDMConexao& conexao, std::string_view nome, const std::vector<std::string>& argumentos,
                            const fw::TnParametros& valores);
};

// The filter over a container: for the container's current worker, one
// check per switch of the office's settings that is on and has a rule here
// (the switches without data in this system raise none).
class TnRuvNotFiltroContainer : public TnFiltroNotificacao {
 public:
  explicit TnRuvNotFiltroContainer(const TCalculoContainer& container) : c_(container) {}
  // std::runtime_error kMsgFuncionarioNaoEncontrado when the container
  // holds no row of the current worker.
  void Verificar(TnRuvGerenteNotificacao& gerente) override;

 private:
  const TCalculoContainer& c_;
};

}  // namespace payroll
