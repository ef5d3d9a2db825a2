/*
 * Builds two trees when the module is constructed, one of tables and one of events, and turns them
 * into screen nodes on request. Picking a node of the table tree takes the event codes it carries,
 * finds the event nodes of those names and keeps pointers to them as the list shown. The trees own
 * the nodes and the list only borrows them.
 */
#include "nRuvDPeSocialEstrutura_U.h"

#include <stdexcept>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEstrutura{.categoria = menu::kConsultasReinf,
                                        .caption = "Consulta Estrutura eSocial",
                                        .ordem = 999,
                                        .direito = TnDireitoClasse::NaoControlado};

// A node and its subtree as the trees show them.
TnNoArvoreTela NoDaTela(const TnObjEstrutura& o) {
  TnNoArvoreTela no{.caption = o.TextoNo(), .nome = o.Nome(), .imagem = ImagemDoTipo(o.Tipo()), .filhos = {}};
  for (const auto& f : o.Filhos()) no.filhos.push_back(NoDaTela(*f));
  return no;
}

}  // namespace

TnRuvDPeSocialEstrutura::TnRuvDPeSocialEstrutura() = default;
TnRuvDPeSocialEstrutura::~TnRuvDPeSocialEstrutura() = default;

void TnRuvDPeSocialEstrutura::AfterConstruction() {
  TnDMPowerParam::AfterConstruction();
  FObjEstruturaEventos = MontarEstrutura(true);
  FObjEstruturaTabelas = MontarEstrutura(false);
}

void TnRuvDPeSocialEstrutura::DataModuleDestroy() {
  // The list holds raw pointers into the events tree, so it is emptied before that tree is freed.
  FEventosMostrados.clear();
  FObjEstruturaTabelas.reset();
  FObjEstruturaEventos.reset();
  TnDMPowerParam::DataModuleDestroy();
}

std::vector<TnArvoreTela> TnRuvDPeSocialEstrutura::ArvoresTela() const {
  std::vector<TnArvoreTela> arvores{{kArvoreTabelas, {}}, {kArvoreEventos, {}}};
  if (FObjEstruturaTabelas) arvores[0].raizes.push_back(NoDaTela(*FObjEstruturaTabelas));
  for (const TnObjEstrutura* e : FEventosMostrados) arvores[1].raizes.push_back(NoDaTela(*e));
  return arvores;
}

void TnRuvDPeSocialEstrutura::SelecionarNoArvore(std::string_view arvore, const std::vector<std::string>& caminho) {
  if (!IguaisSemCaixa(arvore, kArvoreTabelas) || !FObjEstruturaTabelas)
    throw std::out_of_range("A tela não tem a árvore " + std::string(arvore));
  const TnObjEstrutura* no = FObjEstruturaTabelas.get();
  std::size_t i = 0;
  // {"Estrutura", "X"} and {"X"} reach the same node when the root is named Estrutura; an empty
  // path stays on the root.
  if (!caminho.empty() && IguaisSemCaixa(caminho[0], no->Nome())) i = 1;  // the root's name may lead
  for (; i < caminho.size(); ++i) {
    no = no->Filho(caminho[i]);
    if (!no) throw std::out_of_range("A árvore " + std::string(kArvoreTabelas) + " não tem o nó " + caminho[i]);
  }
  // Cleared only after the path has been resolved, so a wrong path throws and leaves the former
  // list as it was.
  FEventosMostrados.clear();
  // The outer loop walks the events tree, so the list follows that tree's order and not that of
  // the node's codes. The break keeps an event from being listed twice when a code repeats, and a
  // code with no event node adds nothing.
  for (const auto& evento : FObjEstruturaEventos->Filhos())
    for (const std::string& codigo : no->Eventos())
      if (IguaisSemCaixa(codigo, evento->Nome())) {
        FEventosMostrados.push_back(evento.get());
        break;
      }
}

}  // namespace ostrel

namespace nRuvDPeSocialEstrutura_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPeSocialEstrutura>(ostrel::kFatosEstrutura));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialEstrutura_U
