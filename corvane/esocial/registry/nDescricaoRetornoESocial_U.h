#pragma once
// How the return modules' descriptions are written (nRuvDMeSocialRetorno_U.h):
// the action every return module carries and the rows of an editing module
// and of its lookup twin. Used by the units that list the descriptions.
#include <span>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMeSocialRetorno_U.h"

namespace corvane::retornos {

// The action of a return module: payroll only, no menu entry, no right.
constexpr fw::TnFatosClasse Acao(std::string_view tabela, fw::TnCategoriaMenu categoria, std::string_view caption, int ordem,
                             int imagem, int tipo = fw::kTipoClasseCadastro) {
  return {.categoria = categoria,
          .caption = caption,
          .ordem = ordem,
          .direito = fw::TnDireitoClasse::NaoControlado,
          .imageIndex = imagem,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .criarMenu = false};
}

// The pieces of a module row that vary.
struct TnDescricao {
  std::string_view nome, tabela, colunas;
  std::string_view ordem = {}, chave = {}, titulo = {}, par = {};
};

constexpr TnModuloRetornoESocial Cadastro(TnDescricao d, fw::TnCategoriaMenu categoria, std::string_view caption,
                                          int ordem, int imagem = -1) {
  return {.nome = d.nome,
          .tabela = d.tabela,
          .colunas = d.colunas,
          .ordem = d.ordem,
          .chave = d.chave,
          .titulo = d.titulo,
          .par = d.par,
          .fatos = Acao(d.tabela, categoria, caption, ordem, imagem)};
}

// The lookup twin of an editing row: its table, statement and key, its own
// name and action; `grade`: shown in the lookup grid with changes not logged.
// A twin needs no selection of its own.
constexpr TnModuloRetornoESocial Twin(const TnModuloRetornoESocial& cadastro, std::string_view nome,
                                      std::string_view titulo, fw::TnCategoriaMenu categoria, std::string_view caption,
                                      int ordem, int imagem, bool grade, int tipo = fw::kTipoClasseConsulta) {
  TnModuloRetornoESocial t = cadastro;
  t.nome = nome;
  t.titulo = titulo;
  t.par = cadastro.nome.substr(1);
  t.gradeConsulta = grade;
  t.gradeCadastro = false;
  t.verificaSelecao = {};
  t.fatos = Acao(cadastro.tabela, categoria, caption, ordem, imagem, tipo);
  return t;
}

// A module whose column offers the eSocial worker categories.
constexpr TnModuloRetornoESocial ComCategoria(TnModuloRetornoESocial m, std::string_view coluna) {
  m.campoCategoria = coluna;
  return m;
}

// A pair whose forms do not name each other.
constexpr TnModuloRetornoESocial SemPar(TnModuloRetornoESocial m) {
  m.par = {};
  return m;
}

// A module whose rows come ordered by its declared key.
constexpr TnModuloRetornoESocial PelaChave(TnModuloRetornoESocial m) {
  m.ordemDaChave = true;
  return m;
}

// A module shown in the plain editing grid.
constexpr TnModuloRetornoESocial EmGradeCadastro(TnModuloRetornoESocial m) {
  m.gradeCadastro = true;
  return m;
}

// A module shown in the lookup grid with changes not logged.
constexpr TnModuloRetornoESocial EmGradeConsulta(TnModuloRetornoESocial m) {
  m.gradeConsulta = true;
  return m;
}

// A module the host opens only once the selection names what it needs.
constexpr TnModuloRetornoESocial ComSelecao(TnModuloRetornoESocial m, std::string_view selecao) {
  m.verificaSelecao = selecao;
  return m;
}

inline constexpr std::string_view kIdentidade = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO";
inline constexpr std::string_view kEventoPrimeiro = "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO";
inline constexpr std::string_view kOrdemEventoPrimeiro = "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO";

inline constexpr fw::TnCategoriaMenu kRet = menu::kRetornosESocial;
inline constexpr fw::TnCategoriaMenu kConsultaRet = menu::kConsultaRetornosESocial;
// The action of a module reached only by name, under no category.
inline constexpr fw::TnCategoriaMenu kSemCategoria = {};

}  // namespace corvane::retornos
