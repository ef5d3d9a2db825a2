/*
 * Builds the dictionary in two stages. First each file is read in path order and its declarations
 * are moved into the dictionary's lists, with an index by name that refuses duplicates; ROWS
 * blocks are set aside meanwhile. Then the checks that need the whole set run, and the rows are
 * converted to their columns' types. The stages share d_, and the first error ends the build with
 * an exception.
 */
#include "nMontadorDicionario_U.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace fw {

namespace {

// These two overloads let Adicionar print an origin whether the declaration keeps it as a
// structure or as ready text.
std::string TextoOrigem(const TnOrigemDeclaracao& o) { return o.Texto(); }
const std::string& TextoOrigem(const std::string& o) { return o; }

// The index stores the position the item is about to take, so lista.size() must be read before the
// push_back. On a duplicate emplace leaves the first entry in place, and its position leads to the
// earlier declaration, named first in the message.
template <typename T>
void Adicionar(std::vector<T>& lista, std::map<std::string, std::size_t, TnMenorSemCaixa>& indice, T item,
               const char* tipo) {
  auto [it, novo] = indice.emplace(item.nome, lista.size());
  if (!novo)
    throw EnDicionario(std::string(tipo) + " " + item.nome + " declarada duas vezes: " +
                       TextoOrigem(lista[it->second].origem) + " e " + TextoOrigem(item.origem));
  lista.push_back(std::move(item));
}

}  // namespace

// The result shares d_ with this object, so a builder serves one call: a second one would add to
// the dictionary already handed out.
std::shared_ptr<const TnDicionario> TnMontadorDicionario::Montar(std::vector<TnFonteDeclaracoes> fontes) {
  // Registration order depends on the libraries' static initialisation;
  // the path order does not.
  std::stable_sort(fontes.begin(), fontes.end(),
                   [](const auto& a, const auto& b) { return a.arquivo < b.arquivo; });
  std::vector<TnLinhasBrutas> linhas;
  for (const auto& f : fontes) {
    TnDeclaracoesArquivo arq = LerDeclaracoes(f);
    for (auto& t : arq.tabelas) Adicionar(d_->tabelas_, d_->idxTabela_, std::move(t), "Tabela");
    for (auto& s : arq.sequences) Adicionar(d_->sequences_, d_->idxSequence_, std::move(s), "Sequence");
    for (auto& v : arq.views) Adicionar(d_->views_, d_->idxView_, std::move(v), "View");
    for (auto& l : arq.linhas) linhas.push_back(std::move(l));
    for (auto& e : arq.entradas) Adicionar(d_->entradas_, d_->idxEntrada_, std::move(e), "Entrada");
  }
  VerificarNomesDoBanco();
  VerificarEntradasDasColunas();
  // Conversion finds tables through d_, so it comes after the loop has added them all. Blocks keep
  // the path order of their files and their order within each file.
  for (auto& l : linhas) d_->linhas_.push_back(ConverterLinhas(std::move(l)));
  return d_;
}

// An entry named on a column line may live in any file.
void TnMontadorDicionario::VerificarEntradasDasColunas() const {
  for (const auto& t : d_->tabelas_) {
    for (const auto& c : t.colunas) {
      if (c.entrada.empty() || d_->EncontrarEntrada(c.entrada)) continue;
      TnOrigemDeclaracao o = t.origem;
      o.linha = c.linha;
      throw EnDicionario(o.Texto() + ": entrada " + c.entrada + " da coluna " + t.nome + "." + c.nome +
                         " não declarada");
    }
  }
}

// Tables, views, sequences, keys and indexes share one name space per
// database on the engines (relations; constraints and indexes).
void TnMontadorDicionario::VerificarNomesDoBanco() const {
  std::map<std::string, std::string, TnMenorSemCaixa> relacoes;
  const auto relacao = [&](const std::string& nome, const TnOrigemDeclaracao& o) {
    auto [it, novo] = relacoes.emplace(nome, o.Texto());
    if (!novo)
      throw EnDicionario("Nome " + nome + " declarado duas vezes (tabela, view ou sequence): " + it->second +
                         " e " + o.Texto());
  };
  for (const auto& t : d_->tabelas_) relacao(t.nome, t.origem);
  for (const auto& v : d_->views_) relacao(v.nome, v.origem);
  for (const auto& s : d_->sequences_) relacao(s.nome, s.origem);
  std::map<std::string, std::string, TnMenorSemCaixa> indices;
  for (const auto& t : d_->tabelas_) {
    const auto indice = [&](const std::string& nome, int linha) {
      TnOrigemDeclaracao o = t.origem;
      o.linha = linha;
      auto [it, novo] = indices.emplace(nome, o.Texto());
      if (!novo)
        throw EnDicionario("Índice ou chave " + nome + " declarado duas vezes: " + it->second + " e " +
                           o.Texto());
    };
    // The primary key's name is derived, not declared, so it is reported at the table's line.
    // Table T has the key PKT, and an index called PKT therefore clashes with it.
    indice(t.NomeChavePrimaria(), t.origem.linha);
    for (const auto& i : t.indices) indice(i.nome, i.linha);
  }
}

// Takes the raw block by value and fills its def in place. Each raw row must hold at least one
// literal per listed column, since valores[i] is read without a check here.
TnLinhasDef TnMontadorDicionario::ConverterLinhas(TnLinhasBrutas brutas) const {
  TnLinhasDef& def = brutas.def;
  const auto erro = [&](int linha, const std::string& msg) {
    TnOrigemDeclaracao o = def.origem;
    o.linha = linha;
    return EnDicionario(o.Texto() + ": " + msg);
  };
  const TnTabelaDef* t = d_->Tabela(def.tabela);
  if (!t) throw erro(def.origem.linha, "ROWS de uma tabela não declarada: " + def.tabela);
  std::vector<const TnColunaDef*> colunas;
  for (const auto& nome : def.colunas) {
    const TnColunaDef* c = t->Coluna(nome);
    if (!c) throw erro(def.origem.linha, "coluna " + nome + " não existe na tabela " + t->nome);
    // The comparison is exact, which relies on the names having been made upper case when read.
    if (std::count(def.colunas.begin(), def.colunas.end(), nome) > 1)
      throw erro(def.origem.linha, "coluna " + nome + " repetida");
    colunas.push_back(c);
  }
  // Runs before the check on required columns, so a missing key column is reported as part of the
  // key.
  for (const auto& k : t->chave) {
    if (std::find(def.colunas.begin(), def.colunas.end(), k) == def.colunas.end())
      throw erro(def.origem.linha, "ROWS de " + t->nome + " sem a coluna " + k + " da chave");
  }
  for (const auto& c : t->colunas) {
    const bool listada = std::find(def.colunas.begin(), def.colunas.end(), c.nome) != def.colunas.end();
    // A required column may be left out of the block when it has a default.
    if (c.obrigatorio && c.padrao.empty() && !listada)
      throw erro(def.origem.linha, "ROWS de " + t->nome + " sem a coluna obrigatória " + c.nome);
  }
  for (const auto& bruta : brutas.linhas) {
    TnValores valores;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
      try {
        valores.push_back(ConverterLiteralDaLinha(bruta.valores[i], *colunas[i]));
      } catch (const TnErroLinha& e) {
        // The converter knows neither file nor column, so both are added here: "teste/a.tbl:5:
        // coluna A: valor 40000 fora do limite de SMALLINT".
        throw erro(bruta.linha, "coluna " + colunas[i]->nome + ": " + e.what());
      }
    }
    def.linhas.push_back(std::move(valores));
    def.linhasArquivo.push_back(bruta.linha);
  }
  // def is a reference into the parameter, so without the move the return would copy all the rows.
  return std::move(def);
}

}  // namespace fw
