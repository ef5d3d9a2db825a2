/*
 * Keeps a form's free inputs and offered lists in one record attached to the module's dataset, so
 * both are reached from the data module alone. Typed text passes from the lookup by name through
 * the check of its kind to the stored value, and then to the input's handler; the module's own
 * writes skip the check and the handler. Inputs must be declared before they are read or written,
 * since an unknown name throws. Lists hold no rows: their dataset is asked for again each time
 * they are read.
 */
#include "nExtrasFormulario_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nDMClientDataSet_U.h"

namespace fw {

namespace {

// The form's extras, kept with the module's dataset.
struct TnExtrasDoFormulario {
  // Kept by value in a vector, so declaring another input may move them all: a reference or
  // pointer to an entry must not be used after a declaration.
  std::vector<TnEntradaLivre> entradas;
  std::vector<TnListaFormulario> listas;
};

TnExtrasDoFormulario& Extras(TnDMClientDataSet& dm) { return dm.nClientDataSet().Anexo<TnExtrasDoFormulario>(); }

// Null when no input has the name; Entrada turns that into an exception for callers that need one.
TnEntradaLivre* Achar(TnDMClientDataSet& dm, std::string_view nome) {
  for (TnEntradaLivre& e : Extras(dm).entradas)
    if (IguaisSemCaixa(e.declaracao.nome, nome)) return &e;
  return nullptr;
}

TnEntradaLivre& Entrada(TnDMClientDataSet& dm, std::string_view nome) {
  if (TnEntradaLivre* e = Achar(dm, nome)) return *e;
  throw std::out_of_range("Entrada desconhecida em " + dm.NomeClasse() + ": " + std::string(nome));
}

// Takes one optional sign and 1 to 18 digits, so "+5" passes and "-" alone does not. Eighteen
// digits always fit a signed 64-bit integer.
bool EhInteiro(std::string_view texto) {
  if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) texto.remove_prefix(1);
  return !texto.empty() && texto.size() <= 18 &&
         std::all_of(texto.begin(), texto.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// The value of the list's choice typed as its value or its caption.
std::string OpcaoDaLista(const TnDeclaracaoEntradaLivre& d, const std::string& texto) {
  for (const TnOpcaoEntradaLivre& o : d.opcoes)
    if (o.valor == texto || IguaisSemCaixa(o.legenda, texto)) return o.valor;
  std::string lista;
  for (const TnOpcaoEntradaLivre& o : d.opcoes) lista += (lista.empty() ? "" : ", ") + o.legenda + "=" + o.valor;
  throw EnField(d.nome, PreencherMensagem(kTextoEntradaForaDaLista, {lista}));
}

// The text as the input keeps it; EnField when it is not of the input's kind.
std::string TextoDoTipo(const TnDeclaracaoEntradaLivre& d, std::string_view digitado) {
  const std::string texto(ApararEspacos(digitado));
  // Blank text clears an input of any kind, a value list included, so the checks below never see
  // an empty text.
  if (texto.empty()) return texto;
  // A list of choices comes before everything else: once it exists, neither the several-values
  // flag nor the kind is looked at.
  if (!d.opcoes.empty()) return OpcaoDaLista(d, texto);
  if (d.variosValores) {
    try {
      // Called only for the exception it throws on a malformed interval; its result is dropped and
      // the text is kept as typed, without the outer blanks.
      LerIntervalo(texto, d.tipo == TnTipoEntradaLivre::Texto ? kInclusaoTexto : kInclusaoInteiro);
    } catch (const std::exception& e) {
      throw EnField(d.nome, PreencherMensagem(kTextoEntradaIntervaloInvalido, {e.what()}));
    }
    return texto;
  }
  switch (d.tipo) {
    case TnTipoEntradaLivre::Inteiro:
      if (!EhInteiro(texto)) throw EnField(d.nome, kTextoEntradaNaoInteira);
      return texto;
    case TnTipoEntradaLivre::SimNao:
      if (const std::optional<bool> sim = LerSimNao(texto)) return *sim ? "1" : "0";
      throw EnField(d.nome, kTextoEntradaNaoSimNao);
    case TnTipoEntradaLivre::Data:
      // Rewritten in one form, so the same date typed in two accepted ways is equal when
      // DigitarEntradaLivre compares it with the value kept.
      if (const std::optional<TnData> data = TnData::Ler(texto)) return data->ParaTextoBR();
      throw EnField(d.nome, kTextoEntradaNaoData);
    case TnTipoEntradaLivre::MesAno:
      if (const std::optional<TnData> mes = TnData::LerMesAno(texto)) return mes->ParaTextoMesAno();
      throw EnField(d.nome, kTextoEntradaNaoMesAno);
    case TnTipoEntradaLivre::Texto:
      break;
  }
  return texto;
}

}  // namespace

std::optional<bool> LerSimNao(std::string_view texto) {
  const std::string_view t = ApararEspacos(texto);
  for (const char* sim : {"1", "Sim", "S", "True"})
    if (IguaisSemCaixa(t, sim)) return true;
  for (const char* nao : {"0", "Não", "N", "False"})
    if (IguaisSemCaixa(t, nao)) return false;
  return std::nullopt;
}

const char* NomeTipoEntradaLivre(TnTipoEntradaLivre tipo) {
  switch (tipo) {
    case TnTipoEntradaLivre::Inteiro: return "integer";
    case TnTipoEntradaLivre::SimNao: return "yesno";
    case TnTipoEntradaLivre::Data: return "date";
    case TnTipoEntradaLivre::MesAno: return "monthyear";
    case TnTipoEntradaLivre::Texto: break;
  }
  return "text";
}

void DeclararEntradaLivre(TnDMClientDataSet& dm, TnDeclaracaoEntradaLivre declaracao) {
  if (declaracao.nome.empty()) throw std::invalid_argument("Entrada sem nome em " + dm.NomeClasse());
  // Names are compared without regard to case, as in every later lookup; otherwise two inputs
  // differing only in case would leave the second out of reach.
  if (Achar(dm, declaracao.nome))
    throw std::invalid_argument("Entrada declarada duas vezes em " + dm.NomeClasse() + ": " + declaracao.nome);
  // The faces type an input by its name where they type fields: the two never share one.
  if (dm.nClientDataSet().FindField(declaracao.nome))
    throw std::invalid_argument("A entrada " + declaracao.nome + " tem o nome de um campo de " + dm.NomeClasse());
  // Copied before the declaration is moved into the entry: a braced list is evaluated from left to
  // right, so reading the default there would find it already moved from.
  std::string valor = declaracao.valorPadrao;
  Extras(dm).entradas.push_back({std::move(declaracao), std::move(valor)});
}

bool TemEntradaLivre(TnDMClientDataSet& dm, std::string_view nome) { return Achar(dm, nome) != nullptr; }

const std::vector<TnEntradaLivre>& EntradasLivres(TnDMClientDataSet& dm) { return Extras(dm).entradas; }

const std::string& ValorEntradaLivre(TnDMClientDataSet& dm, std::string_view nome) { return Entrada(dm, nome).valor; }

void DefinirValorEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, std::string valor) {
  Entrada(dm, nome).valor = std::move(valor);
}

bool EntradaLivreHabilitada(TnDMClientDataSet& dm, std::string_view nome) {
  return Entrada(dm, nome).declaracao.habilitada;
}

void HabilitarEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, bool habilitada) {
  Entrada(dm, nome).declaracao.habilitada = habilitada;
}

void DigitarEntradaLivre(TnDMClientDataSet& dm, std::string_view nome, std::string_view texto) {
  TnEntradaLivre& e = Entrada(dm, nome);
  const TnDeclaracaoEntradaLivre& d = e.declaracao;
  if (!d.habilitada)
    throw EnField(d.nome, PreencherMensagem(kTextoEntradaNaoAlteravel, {d.legenda.empty() ? d.nome : d.legenda}));
  // Throws before anything is stored, so a refused text leaves the old value in place.
  std::string valor = TextoDoTipo(d, texto);
  // The comparison uses the converted text: typing "Sim" over a kept "1" changes nothing and does
  // not run the handler.
  if (valor == e.valor) return;
  // Stored before the handler runs, so a handler that reads the input by name gets the new value.
  e.valor = std::move(valor);
  // Copied: the handler may declare another input, which moves the list.
  if (d.aoMudar) {
    const auto aoMudar = d.aoMudar;
    const std::string atual = e.valor;
    aoMudar(atual);
  }
}

void OferecerListaFormulario(TnDMClientDataSet& dm, TnListaFormulario lista) {
  auto& listas = Extras(dm).listas;
  for (TnListaFormulario& l : listas)
    if (IguaisSemCaixa(l.nome, lista.nome)) {
      // Replaced where it stands, so offering a list again keeps its place among the others.
      l = std::move(lista);
      return;
    }
  listas.push_back(std::move(lista));
}

void RetirarListaFormulario(TnDMClientDataSet& dm, std::string_view nome) {
  std::erase_if(Extras(dm).listas, [&](const TnListaFormulario& l) { return IguaisSemCaixa(l.nome, nome); });
}

// Returns copies of the texts, so the result stays usable after the dataset moves on or closes. A
// list whose dataset is null or closed still appears, with its captions and no rows.
std::vector<TnLinhasListaFormulario> ListasFormulario(TnDMClientDataSet& dm) {
  std::vector<TnLinhasListaFormulario> resultado;
  for (const TnListaFormulario& l : Extras(dm).listas) {
    TnLinhasListaFormulario r{l.nome, l.legenda, {}, {}};
    for (const TnColunaListaFormulario& c : l.colunas) r.legendas.push_back(c.legenda.empty() ? c.campo : c.legenda);
    TnClientDataSet* ds = l.dados ? l.dados() : nullptr;
    if (ds && ds->Active()) {
      std::vector<int> indices;
      // Field positions are found once per column, before the rows are walked, rather than by name
      // for every cell.
      for (const TnColunaListaFormulario& c : l.colunas) indices.push_back(ds->FieldByName(c.campo).Indice());
      for (int linha = 0; linha < ds->RecordCount(); ++linha) {
        std::vector<std::string> textos;
        for (int indice : indices) {
          const TnValor v = ds->Valor(linha, indice);
          // A null becomes an empty text instead of being left out, so each row keeps one text per
          // column and lines up with the captions.
          textos.push_back(v.EhNulo() ? std::string() : v.ParaTexto());
        }
        r.linhas.push_back(std::move(textos));
      }
    }
    resultado.push_back(std::move(r));
  }
  return resultado;
}

}  // namespace fw
