#pragma once
// The termination's own checks before a save, around the shared checks of
// the base: quarantine and director first, the notice against stability
// periods and the union's base date, then type, payment date and sequence,
// the calculation's availability, the eSocial reason and period, vacation
// receipts and the agreement used. Each refusal names its field; a question
// answered "Não" gives the save up.
//
// Reads the termination module's row and selection, the worker, cause and
// union the termination base loads, the contract's terminations, periods,
// receipts, leaves and calculations; answers by refusing (the field's
// message), by asking ("Sim" goes on, "Não" gives the save up) or, when
// nobody can be asked, by leaving the question among the module's warnings.
// Writes only the module's own fields the checks derive.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"

namespace corvane {

class TnChecagensRescisao {
 public:
  explicit TnChecagensRescisao(TnRuvDMRescisao& modulo) : modulo_(modulo) {}
  using TnValoresRescisao = TnRuvDMRescisao::TnValoresRescisao;

  void ValidarParcelamentoFerias(bool AAbortar);
  bool EhModuloRescisao() const;
  // Whoever drives the save can be asked: the web build, the form, or an
  // interlocutor (the command line's --answer, the web client's dialogs).
  bool PodeQuestionar() const;
  // "Sim" goes on; "Não" gives the save up with the text, on the field.
  void Questionar(const std::string& texto, const char* campo);
  void Informar(const std::string& texto, bool lista);
  // The contract's terminations, sequence 1 on, as the clone holds them.
  std::vector<std::pair<int, TnLinhaCloneRescisao>> SequenciasDoContrato();
  void ExecutarValidacoesRescisao();

 private:

  void ValidarExistenciaAfastamentoParaDATARESC();
  void ValidarExistenciaDissidioColetivo();
  void ValidarObservacao();
  void ValidarMotivoDesligamentoeSocial();
  void ValidarFolhaForaTavirel();
  void ValidarNumeroProcessoTrabalhista();
  void ValidarNumeroCertidaoObito();
  void ValidarCompetenciaPeriodoComplementar();
  void ValidarPeriodoComplementarPosterior();
  void ValidarReciboFeriasSuperior();
  void ValidarDissidioJaUtilizado();
  void ValidarRemuneracaoAposDesligamento();
  bool TemEstabilidadeNaCausa();
  bool EmModoTeste() const;
  std::string ContratosDoAvisoComEstabilidade();
  void ValidarDataPagamentoPorTipo();
  void ValidarSequencias();
  void ValidarPodeCalcular();
  void ValidarTipoPeriodoComplementar();
  void ValidarTipoESequencia();
  void MostrarLembretes();
  void ValidarPeriodoApuracao();
  void ValidarVencimentosImposto11571();
  TnRuvDMRescisao& modulo_;
  // The simulation screen checks once.
  bool jaExecutouSimulacao_ = false;
};

}  // namespace corvane
