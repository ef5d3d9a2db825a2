#pragma once
// Loading the legal tables a calculation applies: the INSS brackets in force
// at a competence, the IRRF table and its reduction at a payment date, and the
// family-allowance brackets. "In force" is the latest DATAINICIAL on or
// before the date. A table that is missing raises EnTabelaLegal naming it and
// the competence or date; a calculation run keeps one TnCacheTabelasLegais so
// that each table is read once however many contracts it calculates.
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "nImpostosFolha_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct EnTabelaLegal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The category of contributor of employees (TABELAINSS.CATEGORIACONTRIBUINTE).
inline constexpr int kCategoriaEmpregado = 1;

// The INSS table (CODIGOTABINSS) of a category of contributor; the lowest
// code when several. EnTabelaLegal when none.
int CodigoTabINSSDaCategoria(fw::TnDMConexao& conexao, int categoria = kCategoriaEmpregado);

// The brackets of FAIXAINSS in force in the competence's month.
TnTabelaINSS CarregarTabelaINSS(fw::TnDMConexao& conexao, int codigoTabINSS, fw::TnData competencia);
// TABELAIRRF and its FAIXAIRRF brackets of kind 1 in force at the payment date.
TnTabelaIRRF CarregarTabelaIRRF(fw::TnDMConexao& conexao, fw::TnData dataPagamento);
// The FAIXAIRRFREDUCAO rows in force at the payment date; empty when none.
std::vector<TnFaixaReducaoIRRF> CarregarReducaoIRRF(fw::TnDMConexao& conexao, fw::TnData dataPagamento);
// The FAIXASALFAM brackets in force in the competence's month.
std::vector<TnFaixaSalFamilia> CarregarSalarioFamilia(fw::TnDMConexao& conexao, int codigoTabINSS, fw::TnData competencia);

// "05/2025"
std::string TextoCompetencia(fw::TnData competencia);

// The legal tables whose age a calculation checks.
enum class TnTabelaLegal { INSS, SalarioFamilia, IRRF };

// The newest start date of a table's rows (zero when it has none): the INSS
// or family-allowance brackets of a table code; for the income tax, the
// newest of its table, its monthly brackets and its reduction.
fw::TnData VigenciaMaisRecente(fw::TnDMConexao& conexao, TnTabelaLegal tabela, int codigoTabINSS = 0);

// A table is taken as current up to the end of the year its newest rows
// start in: the INSS and family-allowance brackets follow the minimum wage
// each January, and each year's official update brings the income tax's.
// For a date of a later year (the competence; the payment date for the
// income tax) the warning that names the table and its date, else empty:
// "Tabela de INSS mais recente de 01/01/2026 aplicada à competência 01/2027:
// verifique se já há tabela de 2027."
std::string AvisoTabelaDesatualizada(TnTabelaLegal tabela, fw::TnData maisRecente, fw::TnData data);

// The legal tables one calculation applies: the INSS table's code and the
// competence its brackets and the family allowance's are taken at, and the
// payment date of the income tax; a table the calculation does not take is
// switched off.
struct TnUsoTabelasLegais {
  int codigoTabINSS = 0;
  fw::TnData competencia;
  bool inss = false, salarioFamilia = false;
  fw::TnData dataPagamento;
  bool irrf = false;
};

// Per-run cache: a table is read on first use and kept, its failure too (so
// 10,000 contracts of a competence without a table ask the database once).
// References stay valid while the cache lives. Not shared between threads.
class TnCacheTabelasLegais {
 public:
  explicit TnCacheTabelasLegais(fw::TnDMConexao& conexao) : conexao_(conexao) {}

  const TnTabelaINSS& TabelaINSS(int codigoTabINSS, fw::TnData competencia);
  const TnTabelaIRRF& TabelaIRRF(fw::TnData dataPagamento);
  const std::vector<TnFaixaReducaoIRRF>& ReducaoIRRF(fw::TnData dataPagamento);
  const std::vector<TnFaixaSalFamilia>& SalarioFamilia(int codigoTabINSS, fw::TnData competencia);
  int CodigoTabINSS(int categoria = kCategoriaEmpregado);

  // The four tables of one contract's calculation, ready for FuncaoImposto
  // (EnTabelaLegal when any is missing, the reduction excepted).
  TnTabelasImposto Tabelas(int codigoTabINSS, fw::TnData competencia, fw::TnData dataPagamento);

  // AvisoTabelaDesatualizada for the table at that date, once per run: the
  // same warning a second time gives empty.
  std::string AvisoDesatualizada(TnTabelaLegal tabela, fw::TnData data, int codigoTabINSS = 0);
  // The warnings of the tables a calculation applies (INSS, family
  // allowance, IRRF, in that order), each once per run: what the monthly
  // payroll, a vacation receipt and a termination tell alike.
  std::vector<std::string> AvisosDesatualizadas(const TnUsoTabelasLegais& uso);

  void Limpar();

 private:
  template <class T>
  using TnLido = std::variant<T, std::string>;  // the table, or the message of its failure
  template <class K, class T, class F>
  const T& Obter(std::map<K, TnLido<T>>& mapa, const K& chave, F carregar);

  fw::TnDMConexao& conexao_;
  std::map<std::pair<int, int>, TnLido<TnTabelaINSS>> inss_;  // (table, yyyymm)
  std::map<std::int32_t, TnLido<TnTabelaIRRF>> irrf_;
  std::map<std::int32_t, TnLido<std::vector<TnFaixaReducaoIRRF>>> reducao_;
  std::map<std::pair<int, int>, TnLido<std::vector<TnFaixaSalFamilia>>> salFamilia_;
  std::map<int, TnLido<int>> codigoTab_;
  std::map<std::pair<TnTabelaLegal, int>, fw::TnData> maisRecente_;
  std::set<std::string> avisados_;
};

}  // namespace payroll
