#include "nModeloRelatorio_U.h"

#include <ostream>
#include <sstream>
#include <stdexcept>

namespace report {

struct TnModeloRelatorio::TnNo {
  enum class TnTipo { Texto, Campo, Secao, Inversa } tipo = TnTipo::Texto;
  std::string texto;  // the literal text, or the mark's name
  std::vector<TnNo> filhos;
};

namespace {

using TnNo = TnModeloRelatorio::TnNo;

std::string_view Aparado(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Reads nodes from `pos` until the end or the close of `aberta`.
std::vector<TnNo> LerNosModelo(std::string_view t, std::size_t& pos, std::string_view aberta) {
  std::vector<TnNo> nos;
  while (pos < t.size()) {
    const std::size_t inicio = t.find("{{", pos);
    if (inicio == std::string_view::npos) {
      nos.push_back({TnNo::TnTipo::Texto, std::string(t.substr(pos)), {}});
      pos = t.size();
      break;
    }
    if (inicio > pos) nos.push_back({TnNo::TnTipo::Texto, std::string(t.substr(pos, inicio - pos)), {}});
    const std::size_t fim = t.find("}}", inicio + 2);
    if (fim == std::string_view::npos)
      throw std::invalid_argument("Marca do modelo sem fechamento: " + std::string(t.substr(inicio, 20)));
    std::string_view marca = Aparado(t.substr(inicio + 2, fim - inicio - 2));
    pos = fim + 2;
    if (marca.empty()) throw std::invalid_argument("Marca vazia no modelo");
    const char sinal = marca.front();
    if (sinal == '/') {
      const std::string_view nome = Aparado(marca.substr(1));
      if (nome != aberta) throw std::invalid_argument("Fechamento sem abertura no modelo: " + std::string(nome));
      return nos;
    }
    if (sinal == '#' || sinal == '^') {
      const std::string nome(Aparado(marca.substr(1)));
      TnNo no{sinal == '#' ? TnNo::TnTipo::Secao : TnNo::TnTipo::Inversa, nome, {}};
      no.filhos = LerNosModelo(t, pos, nome);
      nos.push_back(std::move(no));
      continue;
    }
    nos.push_back({TnNo::TnTipo::Campo, std::string(marca), {}});
  }
  if (!aberta.empty()) throw std::invalid_argument("Seção do modelo não fechada: " + std::string(aberta));
  return nos;
}

// The records in scope, innermost last.
using TnEscopo = std::vector<const TnRegistroRelatorio*>;

const std::string* CampoNoEscopo(const TnEscopo& escopo, std::string_view nome) {
  for (auto it = escopo.rbegin(); it != escopo.rend(); ++it)
    if (const auto c = (*it)->campos.find(nome); c != (*it)->campos.end()) return &c->second;
  return nullptr;
}

const std::vector<TnRegistroRelatorio>* ConjuntoNoEscopo(const TnEscopo& escopo, std::string_view nome) {
  for (auto it = escopo.rbegin(); it != escopo.rend(); ++it)
    if (const auto c = (*it)->conjuntos.find(nome); c != (*it)->conjuntos.end()) return &c->second;
  return nullptr;
}

bool Preenchido(const std::string* campo) { return campo && !campo->empty() && *campo != "0"; }

void EscreverNos(const std::vector<TnNo>& nos, TnEscopo& escopo, std::ostream& saida) {
  for (const TnNo& no : nos) {
    switch (no.tipo) {
      case TnNo::TnTipo::Texto: saida << no.texto; break;
      case TnNo::TnTipo::Campo:
        if (const std::string* c = CampoNoEscopo(escopo, no.texto)) saida << EscaparHTML(*c);
        break;
      case TnNo::TnTipo::Secao:
        if (const auto* conjunto = ConjuntoNoEscopo(escopo, no.texto)) {
          for (const TnRegistroRelatorio& linha : *conjunto) {
            escopo.push_back(&linha);
            EscreverNos(no.filhos, escopo, saida);
            escopo.pop_back();
          }
        } else if (Preenchido(CampoNoEscopo(escopo, no.texto))) {
          EscreverNos(no.filhos, escopo, saida);
        }
        break;
      case TnNo::TnTipo::Inversa: {
        const auto* conjunto = ConjuntoNoEscopo(escopo, no.texto);
        const bool vazio = conjunto ? conjunto->empty() : !Preenchido(CampoNoEscopo(escopo, no.texto));
        if (vazio) EscreverNos(no.filhos, escopo, saida);
        break;
      }
    }
  }
}

}  // namespace

const std::string& TnRegistroRelatorio::Campo(std::string_view nome) const {
  static const std::string vazio;
  const auto c = campos.find(nome);
  return c == campos.end() ? vazio : c->second;
}

std::string EscaparHTML(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (const char c : texto) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\'': s += "&#39;"; break;
      default: s += c;
    }
  }
  return s;
}

TnModeloRelatorio::TnModeloRelatorio(std::string_view texto) {
  std::size_t pos = 0;
  nos_ = LerNosModelo(texto, pos, {});
}

TnModeloRelatorio::~TnModeloRelatorio() = default;
TnModeloRelatorio::TnModeloRelatorio(TnModeloRelatorio&&) noexcept = default;
TnModeloRelatorio& TnModeloRelatorio::operator=(TnModeloRelatorio&&) noexcept = default;

void TnModeloRelatorio::Escrever(const TnRegistroRelatorio& registro, std::ostream& saida) const {
  TnEscopo escopo{&registro};
  EscreverNos(nos_, escopo, saida);
}

std::string TnModeloRelatorio::Texto(const TnRegistroRelatorio& registro) const {
  std::ostringstream s;
  Escrever(registro, s);
  return s.str();
}

}  // namespace report
