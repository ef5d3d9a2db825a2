#include "nControleMensagem_U.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {

namespace {

struct TnServicoControleMensagem {
  TnControleMensagem propria;
  TnControleMensagem* vinculada = nullptr;
};

using TnFilhos = std::vector<std::unique_ptr<TnNoMensagem>>;

using TnVisitante = std::function<void(const TnNoMensagem&, int)>;
void ParaCadaNo(const TnFilhos& raizes, const TnVisitante& visitar);  // depth first, with the level

}  // namespace

TnControleMensagem::TnControleMensagem() = default;
TnControleMensagem::~TnControleMensagem() = default;
TnControleMensagem::TnControleMensagem(TnControleMensagem&&) noexcept = default;
TnControleMensagem& TnControleMensagem::operator=(TnControleMensagem&&) noexcept = default;

TnNoMensagem* TnControleMensagem::MsgTree(TnTipoMensagem tipo, std::string texto, TnNoMensagem* pai, bool titulo) {
  auto no = std::make_unique<TnNoMensagem>();
  no->tipo_ = tipo;
  no->icone_ = tipo;
  no->texto_ = std::move(texto);
  no->titulo_ = titulo;
  no->pai_ = pai;
  TnNoMensagem* novo = no.get();
  (pai ? pai->filhos_ : raizes_).push_back(std::move(no));
  return novo;
}

TnNoMensagem* TnControleMensagem::AddComChave(TnTipoMensagem tipo, std::string texto, std::string_view chavePai,
                                              std::string chave) {
  // An unknown parent key still keeps the line: at the top level.
  TnNoMensagem* no = MsgTree(tipo, std::move(texto), EncontrarNode(chavePai));
  if (!chave.empty()) {
    no->chave_ = chave;
    chaves_[std::move(chave)] = no;
  }
  return no;
}

TnNoMensagem* TnControleMensagem::AddConfirmacao(std::string texto, std::string_view chavePai, std::string chave) {
  return AddComChave(TnTipoMensagem::Titulo, std::move(texto), chavePai, std::move(chave));
}

TnNoMensagem* TnControleMensagem::AddErro(std::string texto, std::string_view chavePai, std::string chave) {
  TnNoMensagem* no = AddComChave(TnTipoMensagem::Erro, std::move(texto), chavePai, std::move(chave));
  SetarIconErro(no);
  return no;
}

TnNoMensagem* TnControleMensagem::AddAviso(std::string texto, std::string_view chavePai, std::string chave) {
  return AddComChave(TnTipoMensagem::Aviso, std::move(texto), chavePai, std::move(chave));
}

TnNoMensagem* TnControleMensagem::AddInformacao(std::string texto, std::string_view chavePai, std::string chave) {
  return AddComChave(TnTipoMensagem::Informacao, std::move(texto), chavePai, std::move(chave));
}

TnNoMensagem* TnControleMensagem::EncontrarNode(std::string_view chave) const {
  if (chave.empty()) return nullptr;
  auto it = chaves_.find(std::string(chave));
  return it == chaves_.end() ? nullptr : it->second;
}

void TnControleMensagem::SetarIconErro(TnNoMensagem* no) {
  for (; no; no = no->pai_) no->icone_ = TnTipoMensagem::Erro;
}

void TnControleMensagem::SetarIconInformacao(TnNoMensagem* no) {
  if (no) no->icone_ = TnTipoMensagem::Informacao;
}

void TnControleMensagem::SetarIconConfirmacao(TnNoMensagem* no) {
  if (no) no->icone_ = TnTipoMensagem::Titulo;
}

void TnControleMensagem::EsquecerChaves(const TnNoMensagem& no) {
  if (!no.chave_.empty()) {
    auto it = chaves_.find(no.chave_);
    if (it != chaves_.end() && it->second == &no) chaves_.erase(it);
  }
  for (const auto& filho : no.filhos_) EsquecerChaves(*filho);
}

void TnControleMensagem::RemoverTitulosVazios() {
  std::function<void(TnFilhos&)> podar = [&](TnFilhos& nos) {
    for (auto& no : nos) podar(no->filhos_);
    auto vazio = [](const std::unique_ptr<TnNoMensagem>& no) {
      return no->filhos_.empty() && (no->titulo_ || no->texto_.empty());
    };
    for (const auto& no : nos)
      if (vazio(no)) EsquecerChaves(*no);
    nos.erase(std::remove_if(nos.begin(), nos.end(), vazio), nos.end());
  };
  podar(raizes_);
}

void TnControleMensagem::Limpar() {
  raizes_.clear();
  chaves_.clear();
}

std::size_t TnControleMensagem::Contar(TnTipoMensagem tipo) const {
  std::size_t total = 0;
  ParaCadaNo(raizes_, [&](const TnNoMensagem& no, int) { total += no.Tipo() == tipo; });
  return total;
}

bool TnControleMensagem::TemErro() const {
  bool erro = false;
  ParaCadaNo(raizes_, [&](const TnNoMensagem& no, int) {
    erro = erro || no.Tipo() == TnTipoMensagem::Erro || no.Icone() == TnTipoMensagem::Erro;
  });
  return erro;
}

std::string_view EtiquetaIcone(TnTipoMensagem icone) {
  switch (icone) {
    case TnTipoMensagem::Erro: return "[erro] ";
    case TnTipoMensagem::Aviso: return "[aviso] ";
    case TnTipoMensagem::ItemLista: return "- ";
    case TnTipoMensagem::Informacao: return "[info] ";
    case TnTipoMensagem::AvisoFinal: return "[aviso] ";
    case TnTipoMensagem::Titulo: return "[ok] ";
    case TnTipoMensagem::Excluido: return "[excluído] ";
  }
  return "";
}

std::string TnControleMensagem::EmTexto() const {
  std::string texto;
  ParaCadaNo(raizes_, [&](const TnNoMensagem& no, int nivel) {
    texto.append(static_cast<std::size_t>(nivel) * 2, ' ');
    texto += EtiquetaIcone(no.Icone());
    texto += no.Texto();
    texto += '\n';
  });
  return texto;
}

namespace {

void Visitar(const TnNoMensagem& no, int nivel, const TnVisitante& visitar) {
  visitar(no, nivel);
  for (std::size_t i = 0; i < no.QuantidadeFilhos(); ++i) Visitar(no.Filho(i), nivel + 1, visitar);
}

void ParaCadaNo(const TnFilhos& raizes, const TnVisitante& visitar) {
  for (const auto& raiz : raizes) Visitar(*raiz, 0, visitar);
}

TnItemMensagem ParaItem(const TnNoMensagem& no) {
  TnItemMensagem item{static_cast<int>(no.Tipo()), static_cast<int>(no.Icone()), no.Texto(), no.Chave(), {}};
  for (std::size_t i = 0; i < no.QuantidadeFilhos(); ++i) item.filhos.push_back(ParaItem(no.Filho(i)));
  return item;
}

}  // namespace

std::vector<TnItemMensagem> TnControleMensagem::Estrutura() const {
  std::vector<TnItemMensagem> itens;
  for (const auto& raiz : raizes_) itens.push_back(ParaItem(*raiz));
  return itens;
}

TnControleMensagem& ControleMensagem() {
  auto& servico = TnContextoHost::Atual().Servico<TnServicoControleMensagem>();
  return servico.vinculada ? *servico.vinculada : servico.propria;
}

TnEscopoControleMensagem::TnEscopoControleMensagem(TnControleMensagem& arvore)
    : contexto_(TnContextoHost::Atual()) {
  auto& servico = contexto_.Servico<TnServicoControleMensagem>();
  anterior_ = servico.vinculada;
  servico.vinculada = &arvore;
}

TnEscopoControleMensagem::~TnEscopoControleMensagem() {
  contexto_.Servico<TnServicoControleMensagem>().vinculada = anterior_;
}

}  // namespace fw
