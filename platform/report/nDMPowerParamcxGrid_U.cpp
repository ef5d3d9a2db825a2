#include "nDMPowerParamcxGrid_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

struct TnDMPowerParamcxGrid::TnGrade {
  std::string nome;
  std::vector<TnColunaGrade> colunas;
  bool visivel = true;
  std::unique_ptr<TnRuvGerenciadorSelecionador> selecionador;
  std::string posicao;
  bool excluiLinhas = false;
  bool incluiLinhas = false;
  int focada = -1;
};

struct TnDMPowerParamcxGrid::TnFerramenta {
  TnDescricaoFerramenta descricao;
  std::function<void()> executar;
  bool habilitada = true;
};

struct TnDMPowerParamcxGrid::TnFiltro {
  TnFiltroGrade filtro;
  std::function<void(int)> aoEscolher;
};

TnDMPowerParamcxGrid::TnDMPowerParamcxGrid() = default;
TnDMPowerParamcxGrid::~TnDMPowerParamcxGrid() = default;

void TnDMPowerParamcxGrid::DataModuleCreate() {
  AntesConfigurar();
  TnDMPowerParamTab::DataModuleCreate();
  ConfigurarCxGrid();
  DepoisConfigurar();
  if (const std::string formulario = GetFormClass(); !formulario.empty())
    formulario_ = CriarFormularioProcesso(formulario, *this);
}

void TnDMPowerParamcxGrid::Executar() {
  TnDMPowerParamTab::Executar();
  for (auto& g : grades_) g->focada = -1;
}

void TnDMPowerParamcxGrid::DefinirPosicaoGrade(std::string_view grade, std::string posicao) {
  Grade(grade).posicao = std::move(posicao);
}

void TnDMPowerParamcxGrid::PermitirExcluirLinhas(std::string_view grade, bool permitir) {
  Grade(grade).excluiLinhas = permitir;
}

void TnDMPowerParamcxGrid::PermitirIncluirLinhas(std::string_view grade, bool permitir) {
  Grade(grade).incluiLinhas = permitir;
}

bool TnDMPowerParamcxGrid::GradeIncluiLinhas(std::string_view grade) const {
  const TnGrade* g = AcharGrade(grade);
  return g && g->incluiLinhas;
}

void TnDMPowerParamcxGrid::IncluirLinha(std::string_view grade,
                                        const std::vector<std::pair<std::string, std::string>>& valores) {
  TnClientDataSet& dados = Tab(grade);
  if (!GradeIncluiLinhas(grade)) throw std::logic_error("A grade " + std::string(grade) + " não permite incluir linhas");
  std::vector<TnField*> campos;
  for (const auto& [campo, texto] : valores) campos.push_back(&CampoDigitavel(grade, campo));
  dados.CheckBrowseMode();
  dados.Append();
  try {
    for (std::size_t i = 0; i < campos.size(); ++i) {
      TnField& f = *campos[i];
      EntrarCelula(grade, f);
      NoCampoDigitado(f, [&] { f.DefinirTexto(valores[i].second); });
      SairCelula(grade, f);
    }
    dados.Post();
  } catch (...) {
    if (dados.EmEdicao()) dados.Cancel();
    throw;
  }
}

std::string TnDMPowerParamcxGrid::PosicaoGrade(std::string_view grade) const {
  const TnGrade* g = AcharGrade(grade);
  return g ? g->posicao : std::string();
}

// A focus left beyond the rows (they were reloaded or deleted) is none.
int TnDMPowerParamcxGrid::LinhaFocada(std::string_view grade) const {
  const TnGrade* g = AcharGrade(grade);
  return g && g->focada < Tab(grade).RecordCount() ? g->focada : -1;
}

void TnDMPowerParamcxGrid::FocarLinha(std::string_view grade, int linha) {
  ExigirLinha(Tab(grade), linha);
  Grade(grade).focada = linha;
}

bool TnDMPowerParamcxGrid::GradeExcluiLinhas(std::string_view grade) const {
  const TnGrade* g = AcharGrade(grade);
  return g && g->excluiLinhas;
}

void TnDMPowerParamcxGrid::ExcluirLinha(std::string_view grade, int linha) {
  TnClientDataSet& dados = Tab(grade);
  ExigirLinha(dados, linha);
  if (!GradeExcluiLinhas(grade)) throw std::logic_error("A grade " + std::string(grade) + " não permite excluir linhas");
  dados.CheckBrowseMode();
  dados.SetRecNo(linha + 1);
  dados.Delete();
  // The focus follows its row: none when it was deleted.
  int& focada = Grade(grade).focada;
  if (focada == linha) focada = -1;
  else if (focada > linha) --focada;
}

void TnDMPowerParamcxGrid::DefinirParametro(std::string_view alias, std::string_view texto) {
  TnpqParamItem& item = Param(alias);
  const TnValor anterior = item.Valor();
  TnDMPowerParamTab::DefinirParametro(alias, texto);
  npqPowerParamParamChange(item, anterior);
  npqPowerParamParamExit(item);
}

void TnDMPowerParamcxGrid::npqPowerParamParamChange(TnpqParamItem&, const TnValor&) {}
void TnDMPowerParamcxGrid::npqPowerParamParamExit(TnpqParamItem&) {}
std::string TnDMPowerParamcxGrid::CorDaCelula(std::string_view, int, std::string_view) { return {}; }
std::optional<TnRegistroDaLinha> TnDMPowerParamcxGrid::RegistroDeLinha(std::string_view, int) { return std::nullopt; }
void TnDMPowerParamcxGrid::EntrarCelula(std::string_view, TnField&) {}
void TnDMPowerParamcxGrid::SairCelula(std::string_view, TnField&) {}

// ---------------------------------------------------------------- grids

const TnDMPowerParamcxGrid::TnGrade* TnDMPowerParamcxGrid::AcharGrade(std::string_view nome) const {
  for (const auto& g : grades_)
    if (IguaisSemCaixa(g->nome, nome)) return g.get();
  return nullptr;
}

TnDMPowerParamcxGrid::TnGrade& TnDMPowerParamcxGrid::Grade(std::string_view nome) {
  if (const TnGrade* g = AcharGrade(nome)) return const_cast<TnGrade&>(*g);
  const TnClientDataSet& dados = Tab(nome);  // std::out_of_range for a tab not there
  auto grade = std::make_unique<TnGrade>();
  grade->nome = std::string(nome);
  for (int i = 0; i < dados.FieldCount(); ++i) {
    const TnField& f = dados.Fields(i);
    grade->colunas.push_back({.campo = f.Nome(), .legenda = f.Rotulo(), .visivel = f.Visible});
  }
  grades_.push_back(std::move(grade));
  return *grades_.back();
}

TnColunaGrade& TnDMPowerParamcxGrid::Coluna(std::string_view grade, std::string_view campo) {
  for (TnColunaGrade& c : Grade(grade).colunas)
    if (IguaisSemCaixa(c.campo, campo)) return c;
  throw std::out_of_range("Coluna " + std::string(campo) + " inexistente na grade " + std::string(grade));
}

void TnDMPowerParamcxGrid::SomenteLeituraExceto(std::string_view grade, const std::vector<std::string>& editaveis) {
  for (TnColunaGrade& c : Grade(grade).colunas) {
    c.somenteLeitura = true;
    for (const std::string& e : editaveis)
      if (IguaisSemCaixa(e, c.campo)) c.somenteLeitura = false;
  }
}

void TnDMPowerParamcxGrid::SetGradeVisivel(std::string_view grade, bool visivel) { Grade(grade).visivel = visivel; }

bool TnDMPowerParamcxGrid::GradeVisivel(std::string_view grade) const {
  const TnGrade* g = AcharGrade(grade);
  if (!g) return TemTab(grade);
  return g->visivel;
}

TnRuvGerenciadorSelecionador& TnDMPowerParamcxGrid::ConfigurarSelecionador(std::string_view grade, std::string campo) {
  TnGrade& g = Grade(grade);
  g.selecionador = std::make_unique<TnRuvGerenciadorSelecionador>();
  g.selecionador->Configurar(Tab(grade), campo);
  TnColunaGrade& marca = Coluna(grade, g.selecionador->Campo());
  marca.somenteLeitura = false;
  marca.marcacao = true;
  return *g.selecionador;
}

TnRuvGerenciadorSelecionador* TnDMPowerParamcxGrid::Selecionador(std::string_view grade) {
  const TnGrade* g = AcharGrade(grade);
  return g ? g->selecionador.get() : nullptr;
}

std::vector<std::string> TnDMPowerParamcxGrid::GradesVisiveis() const {
  std::vector<std::string> nomes;
  for (const std::string& nome : NomesTabs())
    if (GradeVisivel(nome)) nomes.push_back(nome);
  return nomes;
}

std::vector<TnColunaGrade> TnDMPowerParamcxGrid::ColunasGrade(std::string_view grade) const {
  return const_cast<TnDMPowerParamcxGrid&>(*this).Grade(grade).colunas;
}

void TnDMPowerParamcxGrid::ExigirLinha(const TnClientDataSet& dados, int linha) {
  if (linha < 0 || linha >= dados.RecordCount())
    throw std::out_of_range("Linha " + std::to_string(linha + 1) + " inexistente na grade");
}

std::string TnDMPowerParamcxGrid::CorCelula(std::string_view grade, int linha, std::string_view campo) {
  ExigirLinha(Tab(grade), linha);
  return CorDaCelula(grade, linha, campo);
}

void TnDMPowerParamcxGrid::MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) {
  TnRuvGerenciadorSelecionador* s = Selecionador(grade);
  if (!s) throw std::logic_error("A grade " + std::string(grade) + " não tem coluna de seleção");
  if (linhas.empty()) {
    s->MarcarTodos(marcado);
    return;
  }
  for (int linha : linhas) ExigirLinha(Tab(grade), linha);
  for (int linha : linhas) s->Marcar(linha, marcado);
}

// Typed as a person types into the grid's cell: the row moved to, put in
// edit, the editor entered, the text set, the editor left and the row
// posted, only to the grid's own data.
void TnDMPowerParamcxGrid::EditarCelula(std::string_view grade, int linha, std::string_view campo,
                                        const std::string& texto) {
  TnClientDataSet& dados = Tab(grade);
  ExigirLinha(dados, linha);
  TnField& f = CampoDigitavel(grade, campo);
  dados.CheckBrowseMode();
  dados.SetRecNo(linha + 1);
  dados.Edit();
  try {
    EntrarCelula(grade, f);
    NoCampoDigitado(f, [&] { f.DefinirTexto(texto); });
    SairCelula(grade, f);
    NoCampoDigitado(f, [&] { dados.Post(); });
  } catch (...) {
    if (dados.EmEdicao()) dados.Cancel();
    throw;
  }
}

TnField& TnDMPowerParamcxGrid::CampoDigitavel(std::string_view grade, std::string_view campo) {
  TnClientDataSet& dados = Tab(grade);
  const TnColunaGrade coluna = Coluna(grade, campo);
  TnField& f = dados.FieldByName(coluna.campo);
  if (coluna.marcacao)
    throw std::logic_error("A coluna " + coluna.legenda + " marca linhas: use a seleção de linhas");
  if (coluna.somenteLeitura || f.ReadOnly || dados.ReadOnly) throw std::logic_error(TextoCampoNaoAlteravel(f));
  return f;
}

std::optional<TnRegistroDaLinha> TnDMPowerParamcxGrid::RegistroDaLinha(std::string_view grade, int linha) {
  ExigirLinha(Tab(grade), linha);
  return RegistroDeLinha(grade, linha);
}

// ---------------------------------------------------------------- tools, filters, values

void TnDMPowerParamcxGrid::AddFerramenta(TnDescricaoFerramenta descricao, std::function<void()> executar) {
  for (const auto& f : ferramentas_)
    if (IguaisSemCaixa(f->descricao.nome, descricao.nome))
      throw std::invalid_argument("Ferramenta " + descricao.nome + " repetida");
  ferramentas_.push_back(std::make_unique<TnFerramenta>(TnFerramenta{std::move(descricao), std::move(executar)}));
}

TnDMPowerParamcxGrid::TnFerramenta& TnDMPowerParamcxGrid::AcharFerramenta(std::string_view nome) {
  for (const auto& f : ferramentas_)
    if (IguaisSemCaixa(f->descricao.nome, nome)) return *f;
  throw std::out_of_range("Ferramenta inexistente: " + std::string(nome));
}

void TnDMPowerParamcxGrid::SetFerramentaHabilitada(std::string_view nome, bool habilitada) {
  AcharFerramenta(nome).habilitada = habilitada;
}

std::vector<TnDescricaoFerramenta> TnDMPowerParamcxGrid::Ferramentas() const {
  std::vector<TnDescricaoFerramenta> lista;
  for (const auto& f : ferramentas_)
    if (f->habilitada) lista.push_back(f->descricao);
  return lista;
}

// The tool's messages are its own: the tree starts empty and is shown at the
// end, also when the tool fails.
void TnDMPowerParamcxGrid::ExecutarFerramenta(std::string_view nome) {
  TnFerramenta& f = AcharFerramenta(nome);
  if (!f.habilitada) throw std::logic_error("A ferramenta " + f.descricao.caption + " está desabilitada");
  LimparMsgTreeLista();
  struct TnMostrar {
    TnDMPowerParamcxGrid& p;
    ~TnMostrar() {
      try {
        p.MostrarMensagens();
      } catch (...) {  // never hides the tool's own failure
      }
    }
  } mostrar{*this};
  f.executar();
}

void TnDMPowerParamcxGrid::AddFiltroGrade(TnFiltroGrade filtro, std::function<void(int)> aoEscolher) {
  filtros_.push_back(std::make_unique<TnFiltro>(TnFiltro{std::move(filtro), std::move(aoEscolher)}));
}

TnDMPowerParamcxGrid::TnFiltro& TnDMPowerParamcxGrid::AcharFiltro(std::string_view nome) {
  for (const auto& f : filtros_)
    if (IguaisSemCaixa(f->filtro.nome, nome)) return *f;
  throw std::out_of_range("Filtro inexistente: " + std::string(nome));
}

void TnDMPowerParamcxGrid::SetFiltroGradeHabilitado(std::string_view nome, bool habilitado) {
  AcharFiltro(nome).filtro.habilitado = habilitado;
}

std::vector<TnFiltroGrade> TnDMPowerParamcxGrid::FiltrosGrade() const {
  std::vector<TnFiltroGrade> lista;
  for (const auto& f : filtros_) lista.push_back(f->filtro);
  return lista;
}

void TnDMPowerParamcxGrid::EscolherFiltroGrade(std::string_view nome, int item) {
  TnFiltro& f = AcharFiltro(nome);
  if (!f.filtro.habilitado) throw std::logic_error("O filtro " + f.filtro.legenda + " está desabilitado");
  if (item < 0 || item >= static_cast<int>(f.filtro.itens.size()))
    throw std::out_of_range("Item " + std::to_string(item) + " inexistente no filtro " + f.filtro.legenda);
  f.filtro.escolhido = item;
  if (f.aoEscolher) f.aoEscolher(item);
}

void TnDMPowerParamcxGrid::SetIndicador(TnIndicadorGrade indicador) {
  for (TnIndicadorGrade& i : indicadores_)
    if (IguaisSemCaixa(i.nome, indicador.nome)) {
      i = std::move(indicador);
      return;
    }
  indicadores_.push_back(std::move(indicador));
}

void TnDMPowerParamcxGrid::FiltrarGrade(TnClientDataSet& dados, std::string filtro) {
  if (filtro.empty()) {
    dados.SetFiltered(false);
    dados.SetFilter({});
    return;
  }
  dados.SetFilter(std::move(filtro));
  dados.SetFiltered(true);
}

}  // namespace report
