#pragma once
// The card counts of the central download and who is told of them: the
// subject counts the queries per card and hands the counts to its
// observers in the order they subscribed.
#include <algorithm>
#include <string>
#include <vector>

namespace fw {
class TnCartoesTela;
}

namespace corvane {

struct TCardsCentralDownload {
  int AAgendados = 0;
  int AProcessando = 0;
  int AVerificar = 0;
  int ASucessos = 0;
};

class iFiltroObservador {
 public:
  virtual ~iFiltroObservador() = default;
  virtual void AtualizarValoresCards(const TCardsCentralDownload& cards) = 0;
};

class iFiltroAssunto {
 public:
  virtual ~iFiltroAssunto() = default;
  virtual void AdicionarObservador(iFiltroObservador& observador) = 0;
  virtual void RemoverObservador(iFiltroObservador& observador) = 0;
  virtual void NotificarObservadores() = 0;
};

class TnRuvFiltroImpXMLCentralDownload : public iFiltroAssunto {
 public:
  void AdicionarObservador(iFiltroObservador& observador) override;
  void RemoverObservador(iFiltroObservador& observador) override;
  void NotificarObservadores() override;
  // Counts the queries of each card (the success card: both success
  // statuses) and notifies.
  void Executar();
  const TCardsCentralDownload& Cards() const { return cards_; }

 private:
  std::vector<iFiltroObservador*> observadores_;
  TCardsCentralDownload cards_;
};

// What the two central-download screens share: the cards, the alert, the
// card conditions and which operation actions each card enables.
namespace central_download {

inline constexpr const char* kCartoes[] = {"Agendados", "Processando", "Verificar", "Sucesso"};
inline constexpr const char* kAcoesCartoes[] = {"ActFiltroAgendados", "ActFiltroProcessando", "ActFiltroVerificar",
                                                "ActFiltroSucessos"};
inline constexpr const char* kAlerta =
    "Você pode solicitar novas requisições ao eSocial através do botão Nova Consulta. Além disso, também é possível "
    "acompanhar o andamento e status dos agendamentos. Após a conclusão das consultas, elas estarão disponíveis para "
    "importação no menu Importação XML.";

struct TnAcaoOperacao {
  const char* nome;
  const char* caption;
  bool principal;
  int cartao;  // the card whose status it acts on
};
inline constexpr TnAcaoOperacao kAcoes[] = {
    {"ActProcessarDados", "SOLICITAR DOWNLOADS", true, 0},
    {"ActAtualizarStatus", "ATUALIZAR STATUS", true, 1},
    {"ActBaixarXML", "BAIXAR XML", true, 3},
    {"ActSucessoComInterv", "SUCESSO COM INTERVENÇÃO", false, 2},
    {"ActReprocessarConsultas", "REPROCESSAR CONSULTAS", false, 2},
};
inline constexpr const char* kNovaConsulta = "ActNovaConsulta";

// The cards and the alert on a screen's widgets.
void DeclararCartoes(fw::TnCartoesTela& cartoes, bool alertaFechavel);
// The four values as decimal text.
void MostrarValores(fw::TnCartoesTela& cartoes, const TCardsCentralDownload& cards);
// "STATUS = 0"; the success card "STATUS = 3 OR STATUS = 4" (separador before the second).
std::string CondicaoCartao(int cartao, const std::string& separador = " OR STATUS = ");
// The index of a card action, -1 for another.
int CartaoDaAcao(std::string_view acao);

}  // namespace central_download

}  // namespace corvane
