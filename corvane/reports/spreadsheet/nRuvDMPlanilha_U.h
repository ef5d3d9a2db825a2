#pragma once
// The payroll spreadsheet (TnRuvDMPlanilha): the framework's spreadsheet
// module filled from the payroll movement. A run makes one page "Emp" +
// code per company of the template's defined name "Empresas": the template
// copied, the blocks of rows marked in its replication columns ("Replicacao":
// column letters, outermost level first) repeated once per contract,
// establishment, organisational unit, other company or cost centre of the
// company's movement in the periods of "PeriodoCalculo", recalculated (the
// payroll cell functions of nRuvOPlanilha_U answer from the movement) and
// frozen. A company without movement gets no page (an older page of its
// name is removed).
//
// The defined names' texts (companies, periods, establishments, contracts,
// cost centres, accounting locations) become conditions only through the
// framework's interval builder: codes, ranges ("3-5", "3..5", "3.5") and
// lists ("1;4"); any other text stops the run naming the defined name.
//
// Reached by class name (no menu action): `tavirel run TnRuvDMPlanilha
// --param pArquivo=FILE` and the web client's spreadsheet screen, where the
// spreadsheet classes are offered.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"
#include "platform/report/nDMPlanilha_U.h"

namespace corvane {

inline constexpr const char* kMsgEmpresasNaoInformada = "Empresas não informada";
inline constexpr const char* kMsgPeriodoCalculoNaoInformado = "Campo: PeriodoCalculo não encontrado ou não informado.";
inline constexpr const char* kMsgCompetenciaNaoLocalizada =
    "Não foi possível localizar a competência do período de cálculo informado, revise os parâmetros";
inline constexpr const char* kMsgFuncionarioNaoEncontrado = "Funcionário não encontrado.";
inline constexpr const char* kMsgEmpresaNaoEncontrada = "Empresa não encontrada.";
inline constexpr const char* kMsgGPSNaoEncontrada = "Configuração GPS não encontrada.";
inline constexpr const char* kMsgOutraEmpresaNaoEncontrada = "Outra Empresa não encontrada.";
inline constexpr const char* kMsgOrganogramaNaoEncontrado = "Organograma não encontrado.";
inline constexpr const char* kMsgCampoNaoExiste = "Campo não existe.";
// Coluna de Replicação XYZ Inválida!
std::string MsgColunaReplicacaoInvalida(const std::string& texto);

// The most companies one run walks.
inline constexpr std::size_t kMaximoEmpresasPlanilha = 1000;

class TnRuvDMPlanilha : public report::TnDMPlanilha {
 public:
  TnRuvDMPlanilha();
  ~TnRuvDMPlanilha() override;

  void DataModuleDestroy() override;
  // The whole run: every company of "Empresas", in order.
  void ExecutarInterno() override;

  // ---- the lookups the payroll cell functions call while a run goes on;
  // each adds exactly one value to the result.
  using TnResultado = report::TnResultadoFormula;
  using TnArgs = report::TnParametrosFuncao;
  void FuncFuncao(TnResultado& r, const TnArgs& p);
  void FuncTotais(TnResultado& r, const TnArgs& p);
  void GPSFuncao(TnResultado& r, const TnArgs& p);
  void HistCargoFuncao(TnResultado& r, const TnArgs& p);
  void HistEscalaFuncao(TnResultado& r, const TnArgs& p);
  void HistSalarioFuncao(TnResultado& r, const TnArgs& p);
  void HistSindicatoFuncao(TnResultado& r, const TnArgs& p);
  void ImpCalcFuncao(TnResultado& r, const TnArgs& p);
  void ProvisaoFeriasFuncao(TnResultado& r, const TnArgs& p);
  void Provisao13SalFuncao(TnResultado& r, const TnArgs& p);
  void ProvisaoFeriasRatFuncao(TnResultado& r, const TnArgs& p);
  void Provisao13SalRatFuncao(TnResultado& r, const TnArgs& p);
  void OutraEmpFuncao(TnResultado& r, const TnArgs& p);
  void OrganogramaFuncao(TnResultado& r, const TnArgs& p);
  void ReferEventoFuncao(TnResultado& r, const TnArgs& p) { EventoFuncao(r, p, 5); }
  void BaseEventoFuncao(TnResultado& r, const TnArgs& p) { EventoFuncao(r, p, 4); }
  void ValorEventoFuncao(TnResultado& r, const TnArgs& p) { EventoFuncao(r, p, 6); }
  void RateioOutEmpFuncao(TnResultado& r, const TnArgs& p) { RateioFuncao(r, p, 2); }
  void RateioCentruCustoFuncao(TnResultado& r, const TnArgs& p) { RateioFuncao(r, p, 3); }
  void BaseEventoRateadoFuncao(TnResultado& r, const TnArgs& p) { RateioFuncao(r, p, 6); }
  void ReferEventoRateadoFuncao(TnResultado& r, const TnArgs& p) { RateioFuncao(r, p, 7); }
  void ValorEventoRateadoFuncao(TnResultado& r, const TnArgs& p) { RateioFuncao(r, p, 8); }
  void EventoFuncao(TnResultado& r, const TnArgs& p, int coluna);
  void RateioFuncao(TnResultado& r, const TnArgs& p, int coluna);

  // ---- the break keys the lookups and the replication share
  // A lookup's key (codes -1, cost centre -1.0 and an empty classification
  // when not given): the company, the first competence with a single
  // period, the break columns of the run (or those given), the pay item.
  std::unique_ptr<report::TnQuebra> MontarQuebra(int estab, int contrato, const std::string& classificacao,
                                                 int outraEmpresa, double centroCusto, int evento, bool comCompetencia);
  // The cursor sorted by the key's fields, then restricted to its values.
  void AplicarQuebra(fw::TnClientDataSet& cursor, const report::TnQuebra& quebra);
  void AplicarFaixa(fw::TnClientDataSet& cursor, const report::TnQuebra& quebra);
  // FCompetencia of FCodigoEmpresa and FPeriodoCalculo (nothing found: the
  // zero dates).
  void CarregarCompetencia();

  // ---- state
  int ixMovimento_CodigoCentroCusto = -1;
  int ixMovimento_CodigoOutEmp = -1;
  int ixMovimento_CodigoEstab = -1;
  int ixMovimento_ClassifOrgan = -1;
  int ixMovimento_CodigoFuncContr = -1;
  int ixMovimento = -1;
  int ixOrganograma_DescrOrgan = -1;
  std::string FPeriodoCalculo;
  bool FEhMultiplosPeriodoCalculo = false;
  std::array<fw::TnData, 2> FCompetencia{};
  using TnCursor = std::unique_ptr<fw::TnClientDataSet>;
  TnCursor curProvisao13Sal, curOrganograma, curProvisao13SalRat, curProvisaoFerias, curProvisaoFeriasRat,
      curFuncionario, curGPS, curFuncTotais, curOutraEmpresa, curCalculoEvento, curCalculoRateio, curImpostoCalculo,
      curMovimento, curFuncSindicato, curFuncSalario, curFuncEscala, curFuncHistCargo;
  bool FTemRateio = false;
  std::string FIndexFieldNames;
  std::vector<std::string> FIndiceQuebra;
  std::unique_ptr<payroll::TruvOMascEvento> MasckEvento;

  // Whether ExecutarInterno runs: the payroll cell functions answer from the
  // module only then (an edited cell of the grid shows the placeholders).
  bool Executando() const { return executando_; }
  // The level columns of the run ("Replicacao", upper-cased and split).
  const std::vector<std::string>& Niveis() const { return niveis_; }

 private:
  struct Cancelamento {};

  void Registrar(const std::string& texto, int peso = 0);
  void ChecarCancelamento();
  void LerConfiguracoes();
  std::vector<int> CodigosEmpresas() const;
  void ExecutarEmpresa(int codigo);
  void CalcularCompetencia(bool exigir);
  void AbrirMovimento();
  void LimparQuebras();
  void ReplicarNivel(std::size_t nivel);
  void AdicionarCampoQuebra(const std::string& palavra);
  int ContarQuebras();
  void Finalizar();
  void DestruirCursores();
  bool TemColunaRateio() const;

  // A restriction built from a defined name's text on a column; a text that
  // is no interval stops the run naming the defined name.
  std::string Restricao(const char* coluna, const std::string& texto, const char* nomeDefinido) const;
  std::string RestricaoEmpresas(const char* coluna) const;
  std::string RestricaoFiliais(const char* coluna) const;
  std::string RestricaoPeriodos(const char* coluna) const;
  std::string RestricaoFuncionarios(const char* coluna) const;
  std::string RestricaoCentroCustos(const char* coluna) const;
  std::string RestricaoLocalContabil(const char* coluna) const;
  fw::TnClientDataSet& AbrirCursor(TnCursor& cursor, const std::string& textoOuNome,
                                   const std::vector<std::string>& restricoes, const fw::TnParametros& parametros,
                                   const std::string& indice);
  // A key lookup's answer: the text of column `coluna` of the row of the key.
  void BuscarPorChave(TnResultado& r, fw::TnClientDataSet& cursor, const fw::TnValores& chave, int coluna, int primeira,
                      const char* naoEncontrado);
  void Historico(TnResultado& r, const TnArgs& p, TnCursor& cursor, const char* sql);
  void SomarProvisao(TnResultado& r, const TnArgs& p, TnCursor& cursor, const std::string& sql, bool rateio,
                     const std::string& restricaoExtra, const char* campoNaoExiste);
  std::string FormatarValorEvento(double total, int coluna, int colunaBase, int colunaRefer, int contrato, int evento);
  payroll::TruvOMascEvento& Mascara();

  bool executando_ = false;
  std::vector<std::string> niveis_;
  std::unique_ptr<report::TnQuebra> raiz_;
  std::vector<std::vector<std::unique_ptr<report::TnQuebra>>> listas_;
  std::string paginaNome_;
  // The competence each provision cursor was run with.
  std::map<const fw::TnClientDataSet*, std::array<fw::TnData, 2>> competenciaProvisao_;
};

}  // namespace corvane

namespace nRuvDMPlanilha_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMPlanilha_U
