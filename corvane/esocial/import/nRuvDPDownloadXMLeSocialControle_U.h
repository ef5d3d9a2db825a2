#pragma once
// "Download do XML": the download periods of DOWNLOADXMLESOCIAL in a grid
// with four status cards and a quick search; sends the scheduled periods to
// the download service, updates the ones in process, fetches the archives
// of the finished ones (each checked as the importer checks archives, a
// refused one left for reprocessing with the reason), puts periods with an
// inconsistency back into the schedule and concludes periods by hand.
//
// Row actions work on the ticked rows (the grid filtered to SELECIONADO = 1);
// the filter is switched off and the screen refreshed at the end of every
// action, also when it fails. The runner of the unattended download opens
// this screen by class name and runs its send and update actions.
#include <filesystem>
#include <memory>
#include <string>

#include "nRuvFiltroPeriodoXml_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

class TnRuvDPDownloadXMLeSocialControle : public report::TnDMPowerParamcxGrid {
 public:
  static constexpr const char* kGrade = "DownloadXMLeSocial";

  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) override;

  // The grid, the cards and the cloud's row actions read again.
  void Atualizar();
  // The cards' values: {"Agendados", ..., "Sucesso"} in the cloud; on the
  // desktop an empty document; a failure gives {"Erro": message}.
  std::string ContarCards(const std::string& parametros);
  // The screen's actions by name ("ActEnviarRegistroAPI"), as a click runs them.
  void ExecutarAcao(std::string_view acao);

  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }
  // The folder the archives are written under on the desktop (the face's
  // choice); empty: the host's temporary folder.
  void SetPastaDownload(std::filesystem::path pasta) { pastaDownload_ = std::move(pasta); }
  // The archives the last fetch wrote.
  const std::vector<std::string>& ArquivosBaixados() const { return baixados_; }

 private:
  void EnviarRegistros();
  void AtualizarRegistros();
  void BaixarXMLs();
  void ReprocessarConsulta();
  void ConcluirComIntervencao(bool cloud);
  void FiltrarPorCartao(TnStatusDownloadXMLeSocial status);
  void ContarCartoes();
  // Runs the action on the ticked rows (all rows when allTodos and none is ticked).
  template <class F>
  void NosSelecionados(bool todosSemSelecao, F&& acao);
  bool FiltrarSelecionados(bool todosSemSelecao);
  std::string BaixarArquivo(const struct TMapDownloadXmlEsocial& linha, const std::filesystem::path& pasta, bool cloud);

  std::unique_ptr<TnRuvFiltroController> filtro_;
  fw::TnCartoesTela cartoes_{this};
  std::filesystem::path pastaDownload_;
  std::vector<std::string> baixados_;
};

// Where an archive of the period goes: on the desktop <pasta>/Empresa_<n>/<periodo>.zip,
// in the cloud <pasta>/Empresa_<n>_<periodo>.zip; the period as "dd-mm-yyyy--dd-mm-yyyy".
std::filesystem::path ArquivoDownloadPeriodo(const std::filesystem::path& pasta, int empresa, const TPeriodo& periodo,
                                             bool cloud);

}  // namespace corvane

namespace nRuvDPDownloadXMLeSocialControle_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDownloadXMLeSocialControle_U
