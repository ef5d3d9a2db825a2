#pragma once
// The collective termination (TnRuvDPRescisaoColetiva, "Rescisão Coletiva"):
// the wizard of TnRuvDPRescisaoColetivaBase writing real terminations into
// RESCISAO. A run registers new terminations (pTipo 1: the normal one, or a
// complementary one of workers already terminated) or edits the
// terminations of a batch (pTipo 2). It takes the workers of a selection
// without a notice period, or the contracts of a batch: a collective notice
// batch (origin 0), an earlier termination batch (origin 1) or a simulation
// batch (origin -1), whose simulated data and pay items it takes over.
//
// A new run records a batch of its own (origin 1, state = the termination
// type); an edit run updates its batch's state and dates. Both end by
// committing the run's transaction.
//
// The command line runs it straight through, e.g. `tavirel run
// TnRuvDPRescisaoColetiva --param pTipo=1 --param pTipoRescisao=1 --param
// pLote=1 --press Avançar ... --press Finalizar`.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDPRescisaoColetivaBase_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kClasseRescisaoColetiva = "TnRuvDPRescisaoColetiva";
inline constexpr const char* kCaptionRescisaoColetiva = "Rescisão Coletiva";

inline constexpr const char* kMsgLotesDiferentes = "Não é permitido processar funcionários de lotes diferentes.";
inline constexpr const char* kMsgLoteNaoPermitido = "Lote informado não permitido para calcular este Tipo de Rescisão";
inline constexpr const char* kMsgFuncionarioComAvisoPrevio = "Funcionário possui Aviso Prévio Cadastrado";
inline constexpr const char* kRelatorioTermoRescisao = "nruvRRTermoRescisaoCtroTrab";
inline constexpr const char* kRelatorioDemonstRescisao = "nruvRRDemonstRescisao";

// A batch's ORIGEM when none is chosen, for the common data.
inline constexpr int kSemLote = -999;

// The batch rules: whether a run of the kind (pTipo), for the termination
// type, refuses a batch of that origin and state. An edit run takes any.
bool LoteRecusadoRescisaoColetiva(int tipo, int tipoRescisao, int origem, int estado);
// The batches the lookup of pLote offers a run: a new normal run the notice
// batches and those in state 1, a new complementary run the termination
// batches in state 1, an edit run any termination batch.
std::string CondicaoLoteRescisaoColetiva(int tipo, int tipoRescisao);
// The common data of the batch's workers: from the table of the batch's
// origin (RESCISAOSIMUL, FUNCAVISOPREVIO or RESCISAO), of the termination
// type the run reads, restricted to the batch's rows when one is chosen.
// Parameters CODIGOEMPRESA, CODIGOFUNCCONTR (and LOTE with a batch); the
// key (company, contract, sequence) comes first, then the columns to copy.
std::string MontarSQLDadosLoteColetivo(int tipo, int tipoRescisao, int origem);

class TnRuvDPRescisaoColetiva : public TnRuvDPRescisaoColetivaBase {
 public:
  TnRuvDPRescisaoColetiva();
  ~TnRuvDPRescisaoColetiva() override;

  std::string PegarVerificaSelecao() const { return "CodigoEmpresa"; }

  void DataModuleCreate() override;
  void CriarParametros() override;
  // LerFiltros, the refusal of contracts of different batches, then the wizard.
  void Executar() override;

  // The lookups of the panel: pLote's batches and pCodigoFuncContr's
  // contracts (those of the establishment when pCodigoEstab is one number).
  std::string FiltroLookupLote(std::string_view filtro);
  std::string FiltroLookupContrato(std::string_view filtro);

  void LerFiltros();
  // A complementary run without a batch over contracts of more than one
  // batch (contracts of no batch counting as one).
  bool HaLotesDiferentes();

  // ---- The base's operations.
  void ValidarLote() override;
  void AlterarParametro(const std::string& alias) override;
  std::string PegarSQLDadosLote() override;
  fw::TnParametros PegarParametrosDadosLote(int empresa, int contrato) override;
  bool SempreIncluirRescisao() override { return false; }
  std::string PegarFiltroLote() override;
  std::string PegarSufixoTitulo() override { return {}; }
  std::string PegarDescricaoProcesso() override { return kCaptionRescisaoColetiva; }
  void CarregarDadosRescisaoMovimento(fw::TnClientDataSet& movimento) override;
  void DepoisExecutar() override;
  std::string PegarRelatorioTermo() override { return kRelatorioTermoRescisao; }
  std::string PegarRelatorioDemonstrativo(std::vector<std::pair<std::string, std::string>>& parametros) override;
  std::string PegarRelatorioTermoSimulado(std::vector<std::string>& lista) override;
  void PegarTituloRelatorio(std::string& titulo, std::string& hint) override;
  bool UsarTabelasSimulacao() override { return false; }
  std::string PegarSQLFuncionarios() override;
  std::string PegarSQLSaldosLote() override;
  void ValidarFuncionariosSelecionados() override {}
  void ValidarFuncionarioIncluido() override;

  // The panel's texts at the start of Executar, trimmed.
  std::string FpLote, FpCodigoEmpresa, FpCodigoEstab, FpClassifOrgan, FpCodigoFuncContr, FpCodigoSind;

 private:
  // The chosen batch's ORIGEM and ESTADO (-1 each when missing).
  std::pair<int, int> OrigemEstadoLote();
  void CarregarMovimentoSimulado(fw::TnClientDataSet& movimento);
  void CarregarEventosFixosVariaveis(fw::TnClientDataSet& movimento);
};

}  // namespace corvane

namespace nRuvDPRescisaoColetiva_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPRescisaoColetiva_U
