#pragma once
// Widgets a screen shows above its grid or panel, beside its fields: status
// cards (a title, a text, a style, a value and the action a click runs),
// alerts (an informative text, closable or not, with its text size on the
// desktop and in the browser) and badge columns (a grid column whose value
// is drawn as a coloured label). A screen declares them once, in its
// creation, through its TnCartoesTela, and sets the values as they change;
// every face reads them through CartoesDaTela: the web client draws them, the
// command line lists them with show, action and run.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct TnCartao {
  std::string nome;     // the widget's name: "Agendados"
  std::string texto;    // "Consultas Agendados"
  std::string titulo;   // "Agendados"
  std::string estilo;   // "indigo", "turquoise", "red", "green", "primary"
  int corValor = -1;    // the value's colour (BGR integer); -1: the style's own
  std::string valor = "0";
  std::string acao;     // the module action a click executes; empty: none
};

struct TnAlerta {
  std::string nome;
  std::string texto;
  std::string titulo = {};    // shown above the text, bold; empty: none
  std::string tipo = "info";  // "info", "warning"
  bool fechavel = false;
  int tamanhoDesktop = 0;  // 0: the face's default size
  int tamanhoCloud = 0;
  bool fechado = false;
};

struct TnColunaBadge {
  std::string campo;
  // Colour (BGR integer) of each stored value; a value not listed is drawn grey.
  std::map<std::string, int> cores;
  // The label of each stored value ("0" -> "Agendado"); a value not listed shows itself.
  std::map<std::string, std::string> textos;
  // The dictionary entry that names the values ("STATUSLISTAGUIAAUTOM"); empty: the value itself.
  std::string entrada;
};

class TnCartoesTela {
 public:
  // Registered for `tela` (the screen object) while it lives.
  explicit TnCartoesTela(const void* tela);
  ~TnCartoesTela();
  TnCartoesTela(const TnCartoesTela&) = delete;
  TnCartoesTela& operator=(const TnCartoesTela&) = delete;

  void AdicionarCartao(TnCartao cartao);
  void AdicionarAlerta(TnAlerta alerta);
  void AdicionarColunaBadge(TnColunaBadge coluna);

  // std::out_of_range naming the card when there is none of that name.
  void DefinirValor(std::string_view cartao, std::string valor);
  const std::string& Valor(std::string_view cartao) const;
  void ZerarValores();
  // The card whose action is current (the screen's choice); empty: none.
  void DefinirAtivo(std::string_view cartao) { ativo_ = std::string(cartao); }
  const std::string& Ativo() const { return ativo_; }
  // A closable alert the person closed; a fixed one stays.
  void FecharAlerta(std::string_view alerta);
  // The screen's new text for its alert, shown or hidden (a banner with
  // nothing to tell); std::out_of_range naming it when there is none.
  void DefinirTextoAlerta(std::string_view alerta, std::string texto, bool visivel = true);

  const std::vector<TnCartao>& Cartoes() const { return cartoes_; }
  const std::vector<TnAlerta>& Alertas() const { return alertas_; }
  const std::vector<TnColunaBadge>& ColunasBadge() const { return badges_; }
  const TnColunaBadge* ColunaBadge(std::string_view campo) const;

 private:
  TnCartao& Cartao(std::string_view nome);
  const void* tela_;
  std::vector<TnCartao> cartoes_;
  std::vector<TnAlerta> alertas_;
  std::vector<TnColunaBadge> badges_;
  std::string ativo_;
};

// The four cards of a screen that follows a queue of consultations by
// status, in this order: "Agendados", "Processando", "Verificar" and
// "Sucesso" (titled "Concluído"), each running its filter action
// ("ActFiltroAgendados", "ActFiltroProcessando", "ActFiltroVerificar",
// "ActFiltroSucesso"); the screen maps them to its own statuses.
std::vector<TnCartao> CartoesStatusConsulta();

// The information banner of a work area: a titled informative alert the
// person may close in the web client (named "Informacao").
TnAlerta BannerInformacao(std::string titulo, std::string texto);

// The widgets of a screen object; nullptr for a screen without them.
TnCartoesTela* CartoesDaTela(const void* tela);

// The lines the command line prints: "[Agendados] Consultas Agendados: 3",
// "(aviso) texto" for an open alert, "(aviso) Título: texto" for a titled one.
std::vector<std::string> DescreverCartoes(const TnCartoesTela& cartoes);

}  // namespace fw
