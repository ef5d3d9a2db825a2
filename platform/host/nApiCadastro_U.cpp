#include "nApiCadastro_U.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "nApiInstancias_U.h"
#include "nApiJsonGrade_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "nApiProcesso_U.h"
#include "nBuscaRapida_U.h"
#include "nExportacaoGrade_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nOpcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nPainelModulo_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host::api {

using nlohmann::json;

namespace {

constexpr int kTamanhoPaginaPadrao = 50;
constexpr int kTamanhoPaginaMaximo = 1000;
constexpr const char* kIndiceOrdem = "webOrdem";

void AplicarFiltro(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const std::string& filtroGrade,
                   const std::string& busca);

// A key value in the filter language: a number as it is, a text quoted; a
// text holding a quote, or any other kind, says nothing (empty).
std::string LiteralDoFiltro(const fw::TnValor& v) {
  switch (v.Tipo()) {
    case fw::TnTipoCampo::SmallInt:
    case fw::TnTipoCampo::Integer:
    case fw::TnTipoCampo::LargeInt:
      return v.ComoString();
    case fw::TnTipoCampo::String: {
      const std::string t = v.ComoString();
      return t.empty() || t.find('\'') != std::string::npos ? std::string() : "'" + t + "'";
    }
    default:
      return {};
  }
}

// What the row already holds of a lookup's other keys ("CODIGOEMPRESA = 1
// AND CODIGOFUNCCONTR = 50" for a contract's acquisition periods; the state
// typed for its municipalities): the lookup lists only the rows that match
// them, as the saved key must.
std::string FiltroDasOutrasChaves(fw::TnDMClientDataSet& origem, const std::string& campo) {
  if (!origem.TemDefinicao(campo)) return {};
  const fw::TnFieldDefinicao& def = origem.GetDefinicao(campo);
  const std::vector<std::string> chaves = fw::SepararLista(def.LinkKeyFields());
  const std::vector<std::string> daLookup = fw::SepararLista(def.LinkLookupKeyFields());
  std::string filtro;
  for (std::size_t i = 0; i < chaves.size() && i < daLookup.size(); ++i) {
    if (fw::IguaisSemCaixa(chaves[i], campo)) continue;
    const fw::TnField* f = origem.nClientDataSet().FindField(chaves[i]);
    if (!f || f->EhNulo()) continue;
    const std::string literal = LiteralDoFiltro(f->Valor());
    if (literal.empty()) continue;
    filtro += (filtro.empty() ? "" : " AND ") + daLookup[i] + " = " + literal;
  }
  return filtro;
}

// The filter of a lookup opened for {"lookupFor": {"instance", "field"}}: what
// that field's module lets its current row choose, within what the row holds
// of the lookup's other keys.
std::string FiltroDoLookup(fw::TnContextoHost& contexto, const json& corpo) {
  const auto de = corpo.find("lookupFor");
  if (de == corpo.end() || de->is_null()) return {};
  if (!de->is_object()) throw EApiWeb(400, "lookupFor: objeto esperado");
  fw::TnDMClientDataSet& origem = Cadastro(InstanciaPermitida(contexto, *de));
  const std::string campo = Texto(*de, "field");
  if (!origem.nClientDataSet().FindField(campo)) throw EApiWeb(400, "Campo desconhecido: " + campo);
  const std::string doModulo = origem.FiltroLookup(campo);
  const std::string dasChaves = FiltroDasOutrasChaves(origem, campo);
  if (doModulo.empty() || dasChaves.empty()) return doModulo + dasChaves;
  return "(" + doModulo + ") AND (" + dasChaves + ")";
}

json AbrirModulo(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  fw::TnAction& action = ActionPermitida(contexto, corpo);
  const std::string filtroBase = FiltroDoLookup(contexto, corpo);
  auto& dm = CriarComo<fw::TnDMClientDataSet>(contexto, action, "um cadastro");
  TnInstanciaWeb instancia{.dm = &dm, .action = &action, .titulo = action.Caption(), .filtroBase = filtroBase};
  if (!filtroBase.empty()) AplicarFiltro(instancia, dm, {}, {});
  const std::string id = GuardarInstancia(contexto, std::move(instancia));
  return DescreverModulo(id, dm, action.Caption());
}

json AbrirDetalhe(fw::TnContextoHost& contexto, const json& corpo) {
  ExigirVagaDeInstancia(contexto);
  TnInstanciaWeb& mestre = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(mestre);
  const std::string classe = Texto(corpo, "class");
  // A class declared more than once (one page each) is told apart by name.
  const auto nome = corpo.find("name");
  const std::string instancia = nome != corpo.end() && nome->is_string() ? nome->get<std::string>() : std::string();
  const auto& infos = dm.InfoDetalhes();
  auto info = std::find_if(infos.begin(), infos.end(), [&](const fw::TnInfoDetalhe& i) {
    return fw::IguaisSemCaixa(i.classe, classe) && (instancia.empty() || fw::IguaisSemCaixa(i.nome, instancia));
  });
  if (info == infos.end() || !dm.DetalheVisivel(*info)) throw EApiWeb(404, "Detalhe desconhecido: " + classe);
  fw::TnDMClientDataSet& detalhe = dm.CriarDetalhe(*info);
  const std::string id = GuardarInstancia(
      contexto, {.dm = &detalhe, .action = mestre.action, .mestre = &dm, .titulo = info->titulo});
  return DescreverModulo(id, detalhe, info->titulo);
}

// A code's key values as one text, the current record's or a row's.
std::string ChaveDoCodigo(fw::TnDMClientDataSet& dm, const std::vector<int>& indices, int linha) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::string chave;
  for (int i : indices) chave += (linha < 0 ? ds.Fields(i).Valor() : ds.Valor(linha, i)).ParaTexto() + '\x1f';
  return chave;
}

std::vector<int> IndicesChaveLookup(fw::TnDMClientDataSet& dm, const fw::TnField& campo) {
  std::vector<int> indices;
  for (const std::string& k : fw::SepararLista(dm.GetDefinicao(campo.Nome()).LinkKeyFields()))
    indices.push_back(dm.nClientDataSet().FieldByName(k).Indice());
  if (indices.empty()) indices.push_back(campo.Indice());
  return indices;
}

// For each code the grid shows with its lookup's name: the codes of every
// row (unfiltered) whose name holds the text, each lookup searched once.
std::map<std::string, std::set<std::string>> CodigosComNomeBuscado(fw::TnDMClientDataSet& dm,
                                                                   const std::string& procurado) {
  std::map<std::string, std::set<std::string>> codigos;
  const std::vector<fw::TnField*> campos = CamposMostrados(dm);
  const int total = dm.nClientDataSet().RecordCount();
  for (const auto& [nome, nomes] : fw::DescricoesLookup(dm, campos, 0, total)) {
    const std::vector<int> indices = IndicesChaveLookup(dm, dm.nClientDataSet().FieldByName(nome));
    std::set<std::string>& doCampo = codigos[nome];
    for (std::size_t linha = 0; linha < nomes.size(); ++linha)
      if (!nomes[linha].empty() && CasaBuscaRapida(procurado, nomes[linha]))
        doCampo.insert(ChaveDoCodigo(dm, indices, static_cast<int>(linha)));
  }
  return codigos;
}

// A row passes the quick search when one of the columns the grid shows
// holds the text as it shows it, or the name shown beside its code does.
bool PassaNaBusca(fw::TnDMClientDataSet& dm, const TnBuscaRapidaWeb& busca) {
  for (fw::TnField* f : CamposMostrados(dm)) {
    if (CasaBuscaRapida(busca.procurado, TextoExibicao(f->Valor(), *f, Definicao(dm, *f)))) return true;
    // A text the module gives the field (hours as 10:00) is searched as shown.
    if (!f->OnGetText.Vazio() && CasaBuscaRapida(busca.procurado, f->DisplayText())) return true;
  }
  for (const auto& [nome, codigos] : busca.codigosPorCampo) {
    if (codigos.empty()) continue;
    const fw::TnField& campo = dm.nClientDataSet().FieldByName(nome);
    if (codigos.count(ChaveDoCodigo(dm, IndicesChaveLookup(dm, campo), -1))) return true;
  }
  return false;
}

// The filter expression and the quick search together: a row shows when it
// passes both. A malformed expression changes nothing; a changed search
// rebuilds the view as a changed expression does.
// The lookup's own filter and the grid's, as the module completes them.
std::string FiltroCombinado(const TnInstanciaWeb& instancia, const fw::TnDMClientDataSet& dm,
                            const std::string& filtroGrade) {
  std::string filtro = instancia.filtroBase.empty() || filtroGrade.empty()
                           ? instancia.filtroBase + filtroGrade
                           : "(" + instancia.filtroBase + ") AND (" + filtroGrade + ")";
  dm.DepoisCriarFiltroLista(filtro);
  return filtro;
}

void AplicarFiltro(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const std::string& filtroGrade,
                   const std::string& busca) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const std::string filtro = FiltroCombinado(instancia, dm, filtroGrade);
  const std::string procurado = TextoBuscaRapida(busca);
  if (!instancia.busca && !procurado.empty()) {
    instancia.busca = std::make_shared<TnBuscaRapidaWeb>();
    ds.OnFilterRecord += [&dm, busca = instancia.busca](fw::TnClientDataSet&, bool& aceita) {
      if (!busca->procurado.empty()) aceita = aceita && PassaNaBusca(dm, *busca);
    };
  }
  const bool mudou = instancia.busca && instancia.busca->procurado != procurado;
  const bool ligado = !filtro.empty() || !procurado.empty();
  if (ds.Filter() == filtro && ds.Filtered() == ligado && !mudou) return;
  if (ds.Filter() != filtro) ds.SetFilter(filtro);
  if (mudou && ds.Filtered()) ds.SetFiltered(false);
  if (mudou) {
    // The names are searched over every row, the search not yet applied.
    instancia.busca->procurado.clear();
    instancia.busca->codigosPorCampo = procurado.empty() ? decltype(instancia.busca->codigosPorCampo){}
                                                         : CodigosComNomeBuscado(dm, procurado);
    instancia.busca->procurado = procurado;
  }
  ds.SetFiltered(ligado);
}

// "NOME;-CODIGO": fields in order, a leading '-' sorts that one descending.
void AplicarOrdem(TnInstanciaWeb& instancia, fw::TnClientDataSet& ds, const std::string& ordem) {
  if (ordem == instancia.ordem) return;
  std::string campos;
  fw::TnIndexOptions opcoes;
  for (std::string campo : fw::SepararLista(ordem)) {
    const bool desc = !campo.empty() && campo.front() == '-';
    if (desc) campo.erase(0, 1);
    campo = ds.FieldByName(campo).Nome();
    if (desc) opcoes.descFields.push_back(campo);
    campos += (campos.empty() ? "" : ";") + campo;
  }
  const auto nomes = ds.IndexNames();
  if (std::find(nomes.begin(), nomes.end(), kIndiceOrdem) != nomes.end()) {
    ds.SetIndexFieldNames({});
    ds.DeleteIndex(kIndiceOrdem);
  }
  // Texts as a person reads them in Portuguese, case and accents folded.
  opcoes.textoComoPessoa = true;
  if (campos.empty()) {
    ds.SetIndexFieldNames(campos);
  } else {
    ds.AddIndex(kIndiceOrdem, campos, opcoes);
    ds.SetIndexName(kIndiceOrdem);
  }
  instancia.ordem = ordem;
}

inline constexpr const char* kConsultaEmEdicao =
    "Grave ou cancele o registro em edição antes de pesquisar, filtrar, ordenar ou mudar de página";

// Whether the body asks the grid for another filter, search or order than
// the one it shows.
bool ConsultaMuda(const TnInstanciaWeb& instancia, const fw::TnDMClientDataSet& dm, const json& corpo) {
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  const std::string busca = TextoBuscaRapida(Texto(corpo, "search", false));
  return FiltroCombinado(instancia, dm, Texto(corpo, "filter", false)) != ds.Filter() ||
         busca != (instancia.busca ? instancia.busca->procurado : std::string()) || Texto(corpo, "sort", false) != instancia.ordem;
}

// The grid's filter, search and order as the client sent them, the cursor
// back on its record. While a row is being inserted or edited the grid
// stays as it is: a new query would leave the pending row as if saved, so
// it is refused (409) until the row is saved or cancelled.
void AplicarConsulta(TnInstanciaWeb& instancia, fw::TnDMClientDataSet& dm, const json& corpo) {
  if (dm.nClientDataSet().EmEdicao()) {
    if (ConsultaMuda(instancia, dm, corpo)) throw EApiWeb(409, kConsultaEmEdicao);
    return;
  }
  const json atual = ChaveAtual(dm);
  AplicarFiltro(instancia, dm, Texto(corpo, "filter", false), Texto(corpo, "search", false));
  AplicarOrdem(instancia, dm.nClientDataSet(), Texto(corpo, "sort", false));
  VoltarAoRegistro(dm, atual);
}

// A colour as "#RRGGBB" paints the row's status cell, with white text; a
// colour's name colours the row's text.
json EstilosDaCorDaLinha(const std::string& cor) {
  const bool hexa = cor.size() == 7 && cor[0] == '#' &&
                    std::all_of(cor.begin() + 1, cor.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!hexa) return json::object();
  return {{"STATUS", {{"backgroundColor", cor}, {"color", "#fff"}}}};
}

// The grid's column of a shown field: sorted by the server, the key kept in
// view; a code with its description (or a list's value) reads left to
// right, as its header.
TnColunaGradeWeb ColunaDoCampo(fw::TnDMClientDataSet& dm, fw::TnField& f, const fw::TnFieldDefinicao* def) {
  TnColunaGradeWeb c = ColunaDoTipo(f.Nome(), f.Rotulo(), f.DataType(), f.DisplayFormat, f.Tipo().escala);
  const bool numerica = c.especie == "integer" || c.especie == "decimal";
  const bool temValores = def && !def->NomesValores().Vazia();
  c.alinhamento = numerica && !fw::TemDescricaoLookup(dm, f) && !temValores ? "right" : "left";
  c.chave = def && def->EhChave();
  c.ordenavel = true;
  c.oculta = !CampoVisivel(dm, f);
  return c;
}

// The text the module gives a cell (ITnTextosGrade), when it gives one.
bool TextoDoModulo(fw::TnDMClientDataSet& dm, int linha, const fw::TnField& campo, std::string& texto) {
  auto* textos = dynamic_cast<fw::ITnTextosGrade*>(&dm);
  return textos && textos->TextoDaCelula(linha, campo, texto);
}

std::string TextoDaCelula(fw::TnDMClientDataSet& dm, int linha, const fw::TnField& campo, const fw::TnValor& v,
                          const fw::TnFieldDefinicao* def) {
  std::string texto;
  return TextoDoModulo(dm, linha, campo, texto) ? texto : TextoExibicao(v, campo, def);
}

json Linhas(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const int pagina = std::max(0, Inteiro(corpo, "page", 0));
  if (ds.EmEdicao() && pagina != instancia.pagina) throw EApiWeb(409, kConsultaEmEdicao);
  AplicarConsulta(instancia, dm, corpo);
  instancia.pagina = pagina;
  const std::vector<fw::TnField*> chave = CamposChave(dm);
  const int tamanho = std::clamp(Inteiro(corpo, "size", kTamanhoPaginaPadrao), 1, kTamanhoPaginaMaximo);
  const int total = ds.RecordCount();
  const std::vector<fw::TnField*> campos = CamposMostrados(dm);
  TnGradeWeb grade{.selecao = "current", .pagina = TnPaginaGradeWeb{pagina, tamanho, total},
                   .ordem = OrdemDaLista(instancia.ordem)};
  std::vector<const fw::TnFieldDefinicao*> defs;
  for (fw::TnField* f : campos) {
    defs.push_back(Definicao(dm, *f));
    grade.colunas.push_back(ColunaDoCampo(dm, *f, defs.back()));
  }
  const auto* cores = dynamic_cast<const fw::ITnCoresGrade*>(&dm);
  const std::int64_t inicio = static_cast<std::int64_t>(pagina) * tamanho;
  const std::int64_t fim = std::min<std::int64_t>(total, inicio + tamanho);
  // The page's lookup descriptions, each lookup searched once for the page.
  const auto descricoes = inicio < fim ? fw::DescricoesLookup(dm, campos, static_cast<int>(inicio), static_cast<int>(fim))
                                       : std::map<std::string, std::vector<std::string>>{};
  const bool comCursor = ds.State() != fw::TnDataSetState::dsInsert && total > 0;
  for (std::int64_t linha = inicio; linha < fim; ++linha) {
    TnLinhaGradeWeb l{.indice = static_cast<int>(linha - inicio),
                      .chave = ChaveDaLinha(dm, chave, static_cast<int>(linha)),
                      .recNo = static_cast<int>(linha + 1),
                      .textos = json::object(),
                      .descricoes = json::object()};
    for (std::size_t c = 0; c < campos.size(); ++c) {
      const fw::TnValor v = ds.Valor(static_cast<int>(linha), campos[c]->Indice());
      l.textos[campos[c]->Nome()] = TextoDaCelula(dm, static_cast<int>(linha), *campos[c], v, defs[c]);
      l.valores[campos[c]->Nome()] = fw::ValorJSON(v);
    }
    for (const auto& [nome, textosDoCampo] : descricoes) l.descricoes[nome] = textosDoCampo[linha - inicio];
    l.cor = cores ? cores->CorDaLinha(static_cast<int>(linha)) : std::string();
    l.estilos = EstilosDaCorDaLinha(*l.cor);
    if (comCursor && linha + 1 == ds.RecNo()) grade.selecionada = l.indice;
    grade.linhas.push_back(std::move(l));
  }
  return {{"grid", GradeJSON(grade)}, {"form", FormJSON(dm)}};
}

bool ColunaNumerica(const fw::TnField& f, const fw::TnFieldDefinicao* def) {
  if (def && !def->NomesValores().Vazia()) return false;  // shown by its value's name
  switch (f.DataType()) {
    case fw::TnTipoCampo::SmallInt:
    case fw::TnTipoCampo::Integer:
    case fw::TnTipoCampo::LargeInt:
    case fw::TnTipoCampo::Float:
    case fw::TnTipoCampo::FMTBCD:
      return true;
    default:
      return false;
  }
}

constexpr const char* kTituloDescricaoExportada = "Descrição";
constexpr int kLinhasBlocoDescricoes = 500;

// Every row the grid holds under its filter, search and order, offered as
// a file: "csv" or "xlsx", the captions as the header row.
json Exportar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  const std::string formato = Texto(corpo, "format", false).empty() ? std::string("csv") : fw::EmMinusculas(Texto(corpo, "format"));
  if (formato != "csv" && formato != "xlsx") throw EApiWeb(400, "Formato de exportação desconhecido: " + formato);
  // The pending row is no row of the grid yet.
  if (dm.nClientDataSet().EmEdicao()) throw EApiWeb(409, kConsultaEmEdicao);
  AplicarConsulta(instancia, dm, corpo);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const std::vector<fw::TnField*> campos = CamposMostrados(dm);
  std::vector<const fw::TnFieldDefinicao*> defs;
  std::vector<TnColunaExportada> colunas;
  // A code the grid shows with its lookup's description has it in the next
  // column ("Evento - Descrição"), as the person reads it beside the code.
  std::vector<bool> descrito;
  for (fw::TnField* f : campos) {
    defs.push_back(Definicao(dm, *f));
    colunas.push_back({f->Rotulo(), ColunaNumerica(*f, defs.back()), f->Tipo().escala});
    descrito.push_back(fw::TemDescricaoLookup(dm, *f));
    if (descrito.back()) colunas.push_back({f->Rotulo() + " - " + kTituloDescricaoExportada});
  }
  const int total = ds.RecordCount();
  int linha = 0;
  // The descriptions are searched a block of rows at a time, as the grid's pages are.
  std::map<std::string, std::vector<std::string>> descricoes;
  int inicioBloco = 0;
  const TnProximaLinhaExportada proxima = [&](std::vector<TnCelulaExportada>& celulas) {
    if (linha >= total) return false;
    if (linha == 0 || linha >= inicioBloco + kLinhasBlocoDescricoes) {
      inicioBloco = linha;
      descricoes = fw::DescricoesLookup(dm, campos, inicioBloco, inicioBloco + kLinhasBlocoDescricoes);
    }
    celulas.clear();
    for (std::size_t c = 0, coluna = 0; c < campos.size(); ++c, ++coluna) {
      const fw::TnValor v = ds.Valor(linha, campos[c]->Indice());
      std::string texto;
      const bool doModulo = TextoDoModulo(dm, linha, *campos[c], texto);
      TnCelulaExportada celula{doModulo ? texto : TextoExibicao(v, *campos[c], defs[c]), std::nullopt};
      // A number the module writes its own way (hours as 10:00) is its text.
      if (colunas[coluna].numerica && !v.EhNulo() && !doModulo) celula.numero = v.ComoDouble();
      celulas.push_back(std::move(celula));
      if (!descrito[c]) continue;
      ++coluna;
      const auto it = descricoes.find(campos[c]->Nome());
      celulas.push_back({it == descricoes.end() ? std::string() : it->second[linha - inicioBloco], std::nullopt});
    }
    ++linha;
    return true;
  };
  const std::string nome = fw::NomeArquivoSeguro(instancia.titulo.empty() ? "grade" : instancia.titulo);
  if (formato == "xlsx") {
    fw::ArquivosOferecidos(contexto).Oferecer(
        nome + ".xlsx", ExportarXLSX(colunas, proxima, instancia.titulo),
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  } else {
    std::ostringstream saida;
    ExportarCSV(saida, colunas, proxima);
    fw::ArquivosOferecidos(contexto).Oferecer(nome + ".csv", std::move(saida).str(), "text/csv");
  }
  return {{"total", total}};
}

// Moves to the row the client names, by its key (or its place in the grid);
// a row being edited keeps the cursor.
void IrParaLinha(fw::TnDMClientDataSet& dm, const json& corpo) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const json& chave = Membro(corpo, "key");
  const int recNo = chave.is_null() ? Inteiro(corpo, "recNo", 0) : LinhaDaChave(dm, chave);
  if (recNo < 1 || recNo > ds.RecordCount()) throw EApiWeb(404, "Registro não encontrado na grade");
  if (recNo == ds.RecNo()) return;
  if (ds.EmEdicao()) throw EApiWeb(409, "Grave ou cancele o registro em edição");
  ds.SetRecNo(recNo);
}

using TnAcaoCadastro = void (*)(fw::TnDMClientDataSet& dm, const json& corpo);

// An action on the registry's row, answered with the form after it; a
// failure leaves the row as the dataset kept it (still in edit on a field error).
template <TnAcaoCadastro Acao, fw::TnPermissao Permissao = fw::TnPermissao::Ler>
json NoCadastro(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDMClientDataSet& dm = Cadastro(InstanciaPermitida(contexto, corpo, Permissao));
  Acao(dm, corpo);
  return FormJSON(dm);
}

// A row action names the record the person sees: refused when the server's
// cursor is on another (the grid and the server disagree: pick it again).
// Without a key, the row given by its place is moved to.
void ExigirRegistroAtual(fw::TnDMClientDataSet& dm, const json& corpo) {
  const json& chave = Membro(corpo, "key");
  if (chave.is_null()) return IrParaLinha(dm, corpo);
  if (!chave.is_object()) throw EApiWeb(400, "\"key\" deve ser um objeto com os campos da chave");
  if (ChaveAtual(dm) != chave)
    throw EApiWeb(409, "O registro indicado não é o registro atual da tela: selecione a linha novamente");
}

void Editar(fw::TnDMClientDataSet& dm, const json& corpo) {
  ExigirRegistroAtual(dm, corpo);
  if (!dm.nClientDataSet().EmEdicao()) fw::IniciarAlteracao(dm);
}

// The grid's row choice: the details follow it.
void Posicionar(fw::TnDMClientDataSet& dm, const json& corpo) { IrParaLinha(dm, corpo); }

void Inserir(fw::TnDMClientDataSet& dm, const json&) { fw::IniciarInclusao(dm); }

// Typed as a person types it, with the control's enter and exit around it,
// so that the field's events and expressions run as behind a form. The text
// refused, whatever the module raised its refusal as (a CPF checked as its
// field is left), is that field's: its message goes beside the field.
void DefinirCampo(fw::TnDMClientDataSet& dm, const json& corpo) {
  const std::string nome = Texto(corpo, "name");
  try {
    fw::DigitarCampo(dm, nome, Texto(corpo, "text", false));
  } catch (const fw::EnField&) {
    throw;
  } catch (const fw::EAbort&) {
    throw;
  } catch (const fw::EnOperacaoCancelada&) {
    throw;
  } catch (const fw::EnPerguntaSemResposta&) {
    throw;
  } catch (const fw::EnBancoDados&) {
    throw;
  } catch (const EApiWeb&) {
    throw;
  } catch (const std::runtime_error& e) {
    const fw::TnField* campo = dm.nClientDataSet().FindField(nome);
    if (!campo) throw;
    throw fw::EnField(campo->Nome(), e.what());
  }
}

void BotaoCampo(fw::TnDMClientDataSet& dm, const json& corpo) {
  dm.ClicarBotaoCampo(dm.nClientDataSet().FieldByName(Texto(corpo, "name")).Nome());
}

void Postar(fw::TnDMClientDataSet& dm, const json&) { fw::PostarRegistro(dm); }

void Gravar(fw::TnDMClientDataSet& dm, const json&) { fw::GravarRegistro(dm); }

// Dropping the pending changes rereads the rows: the cursor goes back to
// the record it was on.
void CancelarNoRegistro(fw::TnDMClientDataSet& dm, const json& chave) {
  dm.Cancelar();
  VoltarAoRegistro(dm, chave);
}

void Cancelar(fw::TnDMClientDataSet& dm, const json&) {
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  CancelarNoRegistro(dm, ds.State() == fw::TnDataSetState::dsEdit ? ChaveDoOriginal(dm) : json(nullptr));
}

// Asked first, as on a form; a refused delete brings the row back.
json Excluir(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo, fw::TnPermissao::Excluir);
  fw::TnDMClientDataSet& dm = Cadastro(instancia);
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  if (ds.EmEdicao()) throw EApiWeb(409, "Grave ou cancele o registro em edição");
  ExigirRegistroAtual(dm, corpo);
  const json chave = ChaveAtual(dm);
  try {
    fw::ExcluirRegistroAtualPerguntando(dm, instancia.titulo.empty() ? dm.NomeClasse() : instancia.titulo);
  } catch (...) {
    CancelarNoRegistro(dm, chave);
    throw;
  }
  return FormJSON(dm);
}

// A tool button of the module on the row the client shows: the grid's row
// first, then the module's own checks (a disabled action is refused).
void AcaoModulo(fw::TnDMClientDataSet& dm, const json& corpo) {
  const std::string nome = Texto(corpo, "action");
  try {
    fw::AcaoDoModulo(dm, nome);
  } catch (const fw::EAcaoModuloDesconhecida& e) {
    throw EApiWeb(404, e.what());
  }
  if (!Membro(corpo, "recNo").is_null() || !Membro(corpo, "key").is_null()) ExigirRegistroAtual(dm, corpo);
  try {
    fw::ExecutarAcaoModulo(dm, nome);
  } catch (const fw::EAcaoModuloDesabilitada& e) {
    throw EApiWeb(409, e.what());
  }
}

json Aplicar(fw::TnContextoHost& contexto, const json& corpo) {
  if (InstanciaPermitida(contexto, corpo).doWizard) throw EApiWeb(409, kFormularioDoWizard);
  json form = NoCadastro<Gravar, fw::TnPermissao::Gravar>(contexto, corpo);
  form["saved"] = true;
  return form;
}

json Fechar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaAFechar(contexto, corpo);
  fw::TnDM* dm = instancia.dm;
  const bool proprio = instancia.mestre == nullptr && !instancia.doWizard && !instancia.daArea;
  contexto.Servico<TnInstanciasWeb>().porId.erase(Texto(corpo, "instance"));
  if (proprio) fw::InstanciasDM(contexto).DestruirDM(dm);  // its details go with it when freed
  return json::object();
}
// ---------------------------------------------------------------- the panel and the options

fw::ITnPainelModulo& PainelAberto(fw::TnDMClientDataSet& dm) {
  auto* painel = dynamic_cast<fw::ITnPainelModulo*>(&dm);
  if (!painel || !painel->PainelVisivel()) throw EApiWeb(409, "O painel de parâmetros não está aberto");
  return *painel;
}

// The registry's panel, item by item as a process's, and stored with the row.
void DefinirParametroPainel(fw::TnDMClientDataSet& dm, const json& corpo) {
  DefinirParametroWeb(*PainelAberto(dm).PainelVisivel(), Texto(corpo, "alias"), Texto(corpo, "text", false));
}

void GravarPainel(fw::TnDMClientDataSet& dm, const json&) { PainelAberto(dm).GravarPainel(); }

void DefinirOpcao(fw::TnDMClientDataSet& dm, const json& corpo) {
  auto* opcoes = dynamic_cast<fw::ITnOpcoesModulo*>(&dm);
  if (!opcoes) throw EApiWeb(404, "O cadastro não tem opções");
  try {
    opcoes->DefinirOpcaoModulo(Texto(corpo, "name"), Texto(corpo, "value"));
  } catch (const std::invalid_argument& e) {
    throw EApiWeb(400, e.what());
  }
}

}  // namespace

void AdicionarOperacoesCadastro(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"module.open", AbrirModulo},
      {"module.openDetail", AbrirDetalhe},
      {"module.rows", Linhas},
      {"module.export", Exportar},
      {"module.goto", NoCadastro<Posicionar>},
      {"module.edit", NoCadastro<Editar, fw::TnPermissao::Gravar>},
      {"module.insert", NoCadastro<Inserir, fw::TnPermissao::Gravar>},
      {"module.setField", NoCadastro<DefinirCampo, fw::TnPermissao::Gravar>},
      {"module.fieldButton", NoCadastro<BotaoCampo, fw::TnPermissao::Gravar>},
      {"module.post", NoCadastro<Postar, fw::TnPermissao::Gravar>},
      {"module.apply", Aplicar},
      {"module.cancel", NoCadastro<Cancelar>},
      {"module.delete", Excluir},
      {"module.action", NoCadastro<AcaoModulo, fw::TnPermissao::Gravar>},
      {"module.panelParam", NoCadastro<DefinirParametroPainel, fw::TnPermissao::Gravar>},
      {"module.panelSave", NoCadastro<GravarPainel, fw::TnPermissao::Gravar>},
      {"module.option", NoCadastro<DefinirOpcao>},
      {"module.close", Fechar},
  });
}

}  // namespace host::api
