#pragma once
// The simulated collective termination (TnRuvDPRescisaoColetivaSimul,
// "Simulação de Rescisões"): the collective termination wizard run to its
// end — every worker's termination saved and calculated through the
// termination module — whose work is then thrown away. Before transaction 1
// is rolled back the calculated rows are read into memory; after it they are
// written into the simulation tables (suffix SIMUL) under a simulation batch
// (ORIGEM -1, ESTADO the termination kind), in a second transaction 1.
// Nothing of the terminations or their effects stays in the real tables.
//
// A simulation is simulated anew (pTipo 1: a new simulation batch, also for
// a complementary simulation over a real batch or of one contract without a
// batch) or edited (pTipo 2: the same simulation batch run again; its
// previous rows, in every simulation table, are removed before the new ones
// are written, so that none is held twice).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDPRescisaoColetivaBase_U.h"

namespace corvane {

inline constexpr const char* kClasseRescisaoColetivaSimul = "TnRuvDPRescisaoColetivaSimul";
inline constexpr const char* kCaptionRescisaoColetivaSimul = "Simulação de Rescisões";

// pTipo's values.
inline constexpr int kSimularRescisao = 1;
inline constexpr int kEditarSimulacao = 2;

// Messages.
inline constexpr const char* kMsgComplementarSemLote =
    "Não é possível simular rescisão complementar para mais que um funcionário sem utilizar um lote.";
inline constexpr const char* kMsgComplementarDeLoteSimulacao =
    "Não é possível simular rescisão complementar de um lote de simulação da rescisão normal!";
inline constexpr const char* kMsgSemRescisaoNormal = "Funcionário não possui rescisão normal cadastrada.";
inline constexpr const char* kMsgRescisaoCadastrada = "Funcionário possui Rescisão Cadastrada";
inline constexpr const char* kMsgAtencaoSimulacao = " *** A T E N Ç Ã O *** ";
inline constexpr const char* kMsgReciboPagoDepois =
    "Existe Recibo de 1/3 ou Parcelamento do Recibo de Férias com Data de Pagamento superior a data da Simulação. "
    "Os Valores não constam na simulação.";

// The simulation batches the pLote lookup offers: for a new simulation the
// real batches (of a normal termination, for a complementary kind), for an
// edit the simulation batches.
std::string FiltroLoteSimulacao(int tipo, int tipoRescisao);
// The lookup's own filter ("" for none) narrowed by FiltroLoteSimulacao.
std::string FiltroLookupLoteSimulacao(std::string_view filtro, int tipo, int tipoRescisao);

// The statement of the batch's common data (two parameters: company and
// contract; three key columns, then the termination's columns by name):
// from the real terminations for a new simulation, from the simulation
// terminations (of the batch's dates) for an edit.
std::string MontarSQLDadosLoteSimulacao(int tipo, int tipoRescisao, int lote);

// A simulation table's prepared insert: the two dates in front, then the
// cursor's columns in field order (lookups, the dates and the columns left
// out excepted); its parameters named after the fields.
struct TnInsertSimulacao {
  std::string texto;
  std::vector<const fw::TnField*> campos;  // the cursor's fields bound, in order
};
TnInsertSimulacao MontarInsertSimulacao(const std::string& tabela, const fw::TnClientDataSet& cursor,
                                        const std::vector<std::string>& deFora);

class TnRuvDPRescisaoColetivaSimul : public TnRuvDPRescisaoColetivaBase {
 public:
  TnRuvDPRescisaoColetivaSimul();
  ~TnRuvDPRescisaoColetivaSimul() override;

  void DataModuleCreate() override;
  void CriarParametros() override;
  // The run's COMPLEMENTAR after the base has loaded the workers: a new
  // complementary simulation follows the real terminations as well.
  void CarregarFuncionarios() override;

  // ---- The wizard's operations.
  void ValidarLote() override;
  void AlterarParametro(const std::string& alias) override;
  std::string PegarSQLDadosLote() override;
  bool SempreIncluirRescisao() override { return true; }
  std::string PegarFiltroLote() override;
  std::string PegarSufixoTitulo() override { return " - Simulação"; }
  std::string PegarDescricaoProcesso() override { return "Simulação de Rescisão"; }
  void CarregarDadosRescisaoMovimento(fw::TnClientDataSet& movimento) override;
  void DepoisExecutar() override;
  std::string PegarRelatorioTermo() override { return "nruvRRLiquidoRescisaoSimul"; }
  std::string PegarRelatorioDemonstrativo(std::vector<std::pair<std::string, std::string>>& parametros) override;
  std::string PegarRelatorioTermoSimulado(std::vector<std::string>& lista) override;
  void PegarTituloRelatorio(std::string& titulo, std::string& hint) override;
  bool UsarTabelasSimulacao() override { return true; }
  std::string PegarSQLFuncionarios() override;
  std::string PegarSQLSaldosLote() override;
  void ValidarFuncionariosSelecionados() override;
  void ValidarFuncionarioIncluido() override;

  // The pLote lookup's filter: its own text narrowed to the batches above.
  std::string FiltroLookupLote(std::string_view filtro) const;

 private:
  int Tipo() const;
  int TipoRescisao() const;
  bool Complementar() const { return TipoRescisao() != 1; }
  // The complementary check: without a batch one contract only.
  void ValidarComplementarSemLote();
  void AjustarOpcoesFinalizar();

  // DepoisExecutar's steps.
  void CarregarDadosCalculados();
  void GerarLoteSimulacao();
  void ExcluirSimulacaoLote();
  void GravarTabelasSimulacao();
  void GravarTabela(const std::string& tabela, const fw::TnClientDataSet* cursor, const std::vector<std::string>& deFora);
  void LiberarCursores();

  std::unique_ptr<fw::TnClientDataSet> curRescisao, curRescisaoMovim, curRescisaoEvento, curRescisaoRateio,
      curPeriodoAquis, curReciboFerias, curFeriasEvento, curCalculoProf, curReciboFeriasParcelamento,
      curReciboFeriasDiasDeson;
};

}  // namespace corvane

namespace nRuvDPRescisaoColetivaSimul_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRescisaoColetivaSimul_U
