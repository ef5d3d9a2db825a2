#pragma once
// The page controller of the pay-item check (TnRuvOConsultaRubricaPortal), a
// portal step of the domestic/MEI browser session: it opens the portal's
// rubric menu, filters the company's rubric table by each letter "a" to "z"
// in turn, reads every page of each letter's results and keeps each rubric
// once (the first value as its key) in the screen's rubric dataset. The run
// ends at the first page load after the last letter was filtered (the page
// of "z" is not read): the completion callback runs and the controller
// leaves the session. It writes nothing to the database.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "nInterfacesNavegadorDomestico_U.h"

namespace fw {
class TnClientDataSet;
}

namespace ostrel {

inline constexpr const char* kNotificacaoFiltrarProximaLetra = "FILTRARPROXIMALETRA";
inline constexpr const char* kTextoAguardeCarregando = "Aguarde carregando...";
inline constexpr int kLetrasRubrica = 26;
inline constexpr int kValoresRubrica = 10;

// The progress frame of the check, as the faces show it: the total steps and
// their text, and the partial count of the letter's results.
struct TnProgressoRubrica {
  bool visivel = false;
  int total = 0;
  int posicao = 0;
  std::string textoTotal;
  int maximoParcial = 0;
  int posicaoParcial = 0;
  std::string textoParcial;
};

class TnRuvOConsultaRubricaPortal : public IObserverNavegadorChrome {
 public:
  TnRuvOConsultaRubricaPortal(fw::TnClientDataSet& dadosExtraidos, TnProgressoRubrica& progresso);
  ~TnRuvOConsultaRubricaPortal() override;

  void IniciarProcessamento(INavegadorChrome& navegador) override;
  void NotifyDocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;
  void NotificarDownloadFinalizado(const std::string& caminho) override { (void)caminho; }
  void AvisarQuandoTerminar(std::function<void()> metodo) { FMetodoASerExecutado = std::move(metodo); }

  std::size_t LetrasNaFila() const { return FFilaPesquisa.size(); }
  bool Terminou() const { return FTerminou; }

  // The script that reads a page of results (or asks for the next letter).
  static std::string ScriptLerPagina();

 private:
  void ProximaLetra();
  void LerPagina();
  void Finalizar();
  void ProgressoParcial(const std::string& cabecalho);
  void GuardarRubrica(const std::string& parte);

  INavegadorChrome* FNavegador = nullptr;
  std::deque<std::string> FFilaPesquisa;
  fw::TnClientDataSet& FDadosExtraidos;
  TnProgressoRubrica& FProgresso;
  std::function<void()> FMetodoASerExecutado;
  bool FTerminou = false;
};

}  // namespace ostrel
