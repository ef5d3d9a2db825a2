#include "nComandosModulo_U.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nMenuTela_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "nComandosSelecao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "nInterlocutorTerminal_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nMemosProcesso_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorJSON_U.h"
#include "nUsuariosWeb_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoWhere = "--where";
constexpr const char* kOpcaoFormato = "--format";
constexpr const char* kOpcaoSet = "--set";
constexpr const char* kOpcaoParam = "--param";
constexpr const char* kOpcaoPressionar = "--press";
constexpr const char* kOpcaoIncluirNaPagina = "--wizard-add";
constexpr const char* kOpcaoExcluirNaPagina = "--wizard-delete";
constexpr const char* kOpcaoArquivos = "--files";
constexpr const char* kOpcaoSobrescrever = "--overwrite";
constexpr const char* kOpcaoMarcar = "--tick";
constexpr const char* kOpcaoFerramenta = "--tool";
constexpr const char* kOpcaoAcaoLinha = "--row-tool";
constexpr const char* kOpcaoFiltroGrade = "--grid-filter";
constexpr const char* kOpcaoEditarCelula = "--grid-edit";
constexpr const char* kOpcaoAbrirLinha = "--open-row";
constexpr const char* kOpcaoFocarLinha = "--grid-focus";
constexpr const char* kOpcaoIncluirNaGrade = "--grid-add";
constexpr const char* kOpcaoMenu = "--menu";
// A declined question cancels the command; the person is told, so that a
// script's exit 1 never comes without a word.
constexpr const char* kCanceladoPelaResposta = "Operação cancelada pela resposta à pergunta";

// The user named by --user runs the command with its rights, as it would on
// the web (its grants; an administrator all); without the option the commands
// run as no one in particular (code 0), rights control off.
void DefinirUsuario(fw::TnExecucao& execucao) {
  const std::string nome = execucao.argumentos.Valor(kOpcaoUsuario);
  if (nome.empty()) return;
  const std::optional<TnUsuarioWeb> usuario = UsuarioDoComando(execucao.contexto.Conexao(), nome);
  if (!usuario) throw fw::EArgumentoInvalido("Usuário não encontrado: " + nome);
  execucao.contexto.DefinirUsuario(usuario->codigo, usuario->nome, usuario->administrador);
  InstalarDireitos(execucao.contexto, *usuario);
}

// Opens the database, signs the user in, installs the terminal as the
// people interface (answering from --answer first) and the host's main
// window, and applies the selection options.
void PrepararContexto(fw::TnExecucao& execucao) {
  fw::AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  DefinirUsuario(execucao);
  InstalarJanelaPrincipal(execucao.contexto);
  TnInterlocutorTerminal::TnTerminal terminal{execucao.entrada, execucao.saida, execucao.erros,
                                              execucao.entradaEhTerminal, false};
  fw::DefinirInterlocutor(execucao.contexto, std::make_unique<TnInterlocutorTerminal>(
                                                 execucao.argumentos.Valores(kOpcaoResposta), terminal));
  AplicarSelecao(execucao);
}

}  // namespace

// Runs an operation and turns the module's refusals into the command line's
// answers: a field error names its field, a declined question says it
// cancelled, an unanswered question is shown with its captions, a key that
// is not the module's is a bad argument.
int ComoComandoModulo(fw::TnExecucao& execucao, const std::function<int()>& operacao) {
  try {
    PrepararContexto(execucao);
    return operacao();
  } catch (const fw::EChaveRegistro& e) {
    throw fw::EArgumentoInvalido(e.what());
  } catch (const fw::EnField& e) {
    execucao.erros << TextoErroCampo(e) << '\n';
  } catch (const fw::EnParam& e) {
    execucao.erros << e.Alias() << ": " << e.what() << '\n';
  } catch (const fw::EAbort&) {
    execucao.erros << kCanceladoPelaResposta << '\n';
  } catch (const fw::EnOperacaoCancelada& e) {
    execucao.erros << e.what() << '\n';
  } catch (const fw::EnPerguntaSemResposta& e) {
    MostrarPerguntaSemResposta(e, execucao.erros);
    return kSaidaPerguntaSemResposta;
  }
  return kSaidaFalha;
}

namespace {

const std::string& Classe(fw::TnExecucao& execucao) { return execucao.argumentos.Posicionais().front(); }

std::vector<std::string> Resto(fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  return {p.begin() + 1, p.end()};
}

// The class named on the line, opened by its action as the web opens it; one
// not registered is a bad argument, one switched off by the selection is
// refused. The user must hold the action's right with
// the permission the command needs, else it is refused as the web refuses it.
// A class whose action this host does not offer (a product module not
// running) is checked against the right it would have. Without --user the
// class opens as a name alone.
fw::TnDM& CriarClasse(fw::TnExecucao& execucao, fw::TnPermissao permissao) {
  const fw::TnMetaClasse* classe = fw::TnRegistroClasse::Processo().Encontrar(Classe(execucao));
  if (!classe) throw fw::EArgumentoInvalido("Classe não registrada: " + Classe(execucao));
  // One whose menu action the selection's switches turned off (the actions
  // are made with the selection) is refused, whoever runs it.
  const fw::TnAction* habilitada =
      fw::ActionsDoContexto(execucao.contexto).FindAction(fw::NomeActionDaClasse(classe->Nome()));
  if (habilitada && !ActionHabilitada(execucao.contexto, *habilitada))
    throw std::runtime_error(TextoActionDesabilitada(*habilitada));
  if (!fw::VerificadorDireitos(execucao.contexto).podeExecutar)  // no --user: rights control off
    return fw::InstanciasDM(execucao.contexto).CriarDM(classe->Nome());
  const std::string nomeAction = fw::NomeActionDaClasse(classe->Nome());
  fw::TnAction* action = fw::MontarActionsDoContexto(execucao.contexto).FindAction(nomeAction);
  if (action && !fw::PodeExecutar(*action, permissao)) throw fw::EAction(TextoSemPermissao(*action, permissao));
  if (!action && classe->Fatos() && classe->Fatos()->TemAction()) {
    fw::TnAction fora(nomeAction);
    fora.SetCaption(std::string(classe->Fatos()->caption));
    fw::AplicarDireitoDaClasse(fora, *classe->Fatos());
    if (!fw::PodeExecutar(fora, permissao)) throw fw::EAction(TextoSemPermissao(fora, permissao));
  }
  return fw::InstanciasDM(execucao.contexto).CriarDM(classe->Nome(), action);
}

fw::TnDMClientDataSet& Modulo(fw::TnExecucao& execucao, fw::TnPermissao permissao) {
  fw::TnDM& dm = CriarClasse(execucao, permissao);
  auto* modulo = dynamic_cast<fw::TnDMClientDataSet*>(&dm);
  if (!modulo) throw fw::EArgumentoInvalido("A classe " + Classe(execucao) + " não é um cadastro");
  return *modulo;
}

// The screen's caption as its menu item gives it, else the class.
std::string TituloDoModulo(const fw::TnDMClientDataSet& dm) {
  if (dm.Action() && !dm.Action()->Caption().empty()) return dm.Action()->Caption();
  const fw::TnFatosClasse* fatos = dm.FatosClasse();
  return fatos && !fatos->caption.empty() ? std::string(fatos->caption) : dm.NomeClasse();
}

fw::TnParesCampo Pares(const std::vector<std::string>& textos) { return ParesDaLinha(textos); }

// ---------------------------------------------------------------- show

// A cell of the table on one line.
std::string UmaLinha(std::string texto) {
  for (char& c : texto)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return texto;
}

// In the dataset's order, the pinned ones first (as the form keeps them on top).
std::vector<const fw::TnField*> CamposVisiveis(fw::TnDMClientDataSet& dm) {
  const fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<const fw::TnField*> campos;
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (ds.Fields(i).Visible) campos.push_back(&ds.Fields(i));
  std::stable_partition(campos.begin(), campos.end(), [&dm](const fw::TnField* f) {
    return dm.TemDefinicao(f->Nome()) && dm.GetDefinicao(f->Nome()).Fixado();
  });
  return campos;
}

// Rows of cells in columns as wide as their widest cell.
void EscreverAlinhadas(const std::vector<std::vector<std::string>>& linhas, std::ostream& saida) {
  std::vector<std::size_t> larguras;
  for (const auto& l : linhas) {
    if (larguras.size() < l.size()) larguras.resize(l.size(), 0);
    for (std::size_t i = 0; i < l.size(); ++i) larguras[i] = std::max(larguras[i], fw::ContarCaracteresUTF8(l[i]));
  }
  for (const auto& l : linhas) {
    std::string texto;
    for (std::size_t i = 0; i < l.size(); ++i) {
      texto += l[i];
      if (i + 1 < l.size()) texto += std::string(larguras[i] - fw::ContarCaracteresUTF8(l[i]) + 2, ' ');
    }
    saida << texto << '\n';
  }
}

// A lookup's description follows its code, in a column named after the
// lookup's result fields.
void EscreverTabela(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto visiveis = CamposVisiveis(dm);
  std::vector<fw::TnField*> campos;
  for (const fw::TnField* c : visiveis) campos.push_back(&ds.FieldByName(c->Nome()));
  const auto descricoes = fw::DescricoesLookup(dm, campos, 0, ds.RecordCount());
  std::vector<std::vector<std::string>> linhas;
  std::vector<std::string> cabecalho;
  for (const auto* c : campos) {
    cabecalho.push_back(c->Nome());
    if (descricoes.contains(c->Nome())) cabecalho.push_back(dm.GetDefinicao(c->Nome()).LinkLookupResultField());
  }
  linhas.push_back(cabecalho);
  int linha = 0;
  for (ds.First(); !ds.Eof(); ds.Next(), ++linha) {
    std::vector<std::string> l;
    for (const auto* c : campos) {
      l.push_back(UmaLinha(c->DisplayText()));
      if (auto it = descricoes.find(c->Nome()); it != descricoes.end()) l.push_back(UmaLinha(it->second[linha]));
    }
    linhas.push_back(std::move(l));
  }
  EscreverAlinhadas(linhas, saida);
  saida << ds.RecordCount() << (ds.RecordCount() == 1 ? " registro\n" : " registros\n");
}

// The form's status labels, one a line: "[CAMPO] texto", then "(verde)" or
// "(vermelho)" for a coloured one.
void EscreverRotulos(const std::vector<fw::TnTextoRotulo>& rotulos, std::ostream& saida) {
  for (const fw::TnTextoRotulo& r : rotulos) {
    if (r.texto.empty()) continue;
    saida << '[' << r.campo << "] " << r.texto;
    if (r.cor != fw::TnCorStatus::Preto) saida << " (" << fw::LegendaCorStatus(r.cor) << ')';
    saida << '\n';
  }
}

// "Entrada NOME (Legenda): valor", one a line; only those holding a value
// unless todas.
void EscreverEntradasLivres(fw::TnDMClientDataSet& dm, std::ostream& saida, bool todas) {
  for (const fw::TnEntradaLivre& e : fw::EntradasLivres(dm)) {
    if (!todas && e.valor.empty()) continue;
    saida << kPrefixoEntradaLivre << e.declaracao.nome;
    if (!e.declaracao.legenda.empty()) saida << " (" << e.declaracao.legenda << ')';
    saida << ':' << (e.valor.empty() ? "" : " " + UmaLinha(e.valor)) << (e.declaracao.habilitada ? "" : kEntradaDesabilitada)
          << '\n';
  }
}

// Each list that holds rows, as a table under its caption.
void EscreverListas(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  for (const fw::TnLinhasListaFormulario& l : fw::ListasFormulario(dm)) {
    if (l.linhas.empty()) continue;
    saida << "== " << (l.legenda.empty() ? l.nome : l.legenda) << " ==\n";
    std::vector<std::vector<std::string>> linhas{l.legendas};
    for (const auto& linha : l.linhas) {
      std::vector<std::string> textos;
      for (const std::string& t : linha) textos.push_back(UmaLinha(t));
      linhas.push_back(std::move(textos));
    }
    EscreverAlinhadas(linhas, saida);
    saida << l.linhas.size() << (l.linhas.size() == 1 ? " registro\n" : " registros\n");
  }
}

// Which way each check-style tool button stands.
void EscreverBotoesAlternaveis(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  for (const fw::TnAction* a : fw::AcoesDoModulo(dm))
    if (a->Alternavel())
      saida << kPrefixoBotaoAlternavel << (a->Caption().empty() ? a->Nome() : a->Caption()) << ": "
            << (a->Checked() ? kBotaoPressionado : kBotaoSolto) << '\n';
}

// A detail's totals cards (TnTotalizadoresCloud), once for each master row
// the shown rows belong to: "Totais (CODIGOEMPRESA=1 ...): Qtde Passes 44 · Valor Passes 198,00".
void EscreverTotais(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  const fw::TnTotalizadoresCloud* totais = fw::TotalizadoresCloud(dm.NomeClasse());
  if (!totais) return;
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<std::string> vistos;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    nlohmann::json argumentos = nlohmann::json::object();
    std::string rotulo;
    for (const std::string& chave : totais->chaves) {
      const fw::TnField& campo = ds.FieldByName(chave);
      argumentos[chave] = fw::ValorJSON(campo.Valor());
      rotulo += (rotulo.empty() ? "" : " ") + chave + "=" + campo.DisplayText();
    }
    if (std::find(vistos.begin(), vistos.end(), rotulo) != vistos.end()) continue;
    vistos.push_back(rotulo);
    std::string cartoes;
    for (const fw::TnTextoCartao& t : fw::TextosTotalizadores(dm, *totais, argumentos.dump()))
      cartoes += (cartoes.empty() ? "" : " · ") + t.caption + " " + t.texto;
    saida << "Totais (" << rotulo << "): " << cartoes << '\n';
  }
}

// ---------------------------------------------------------------- a process's grids

// A list of rows as typed: "all", or numbers from 1 and ranges ("1,3-5").
std::vector<int> LinhasDigitadas(const std::string& texto) {
  if (fw::IguaisSemCaixa(fw::ApararEspacos(texto), "all")) return {};
  std::vector<int> linhas;
  try {
    for (const fw::TnFaixa& f : fw::LerIntervalo(texto, fw::kInclusaoInteiro)) {
      const std::int64_t de = f.de.ComoInt64(), ate = f.ate ? f.ate->ComoInt64() : de;
      for (std::int64_t i = de; i <= ate; ++i) linhas.push_back(static_cast<int>(i - 1));
    }
  } catch (const std::invalid_argument& e) {
    throw fw::EArgumentoInvalido(std::string(kOpcaoMarcar) + ": " + e.what());
  }
  if (linhas.empty()) throw fw::EArgumentoInvalido(std::string(kOpcaoMarcar) + ": informe as linhas ou all");
  return linhas;
}

// A cell to type, "ROW:FIELD=VALUE" (the row numbered from 1 as the grid is
// shown; the value may be empty or hold ':' and '=').
struct TnCelulaDigitada {
  int linha = 0;
  std::string campo, texto;
};

// A row typed from 1: digits only, at least 1.
bool EhLinhaDe1(const std::string& linha) {
  return !linha.empty() && linha.size() <= 9 &&
         std::all_of(linha.begin(), linha.end(), [](unsigned char c) { return std::isdigit(c); }) && std::stoi(linha) >= 1;
}

TnCelulaDigitada CelulaDigitada(const std::string& texto) {
  const auto doisPontos = texto.find(':');
  const auto igual = doisPontos == std::string::npos ? std::string::npos : texto.find('=', doisPontos);
  const std::string linha(fw::ApararEspacos(texto.substr(0, doisPontos)));
  TnCelulaDigitada celula;
  if (igual != std::string::npos) celula.campo = fw::ApararEspacos(texto.substr(doisPontos + 1, igual - doisPontos - 1));
  if (!EhLinhaDe1(linha) || celula.campo.empty())
    throw fw::EArgumentoInvalido(std::string(kOpcaoEditarCelula) + ": esperado LINHA:CAMPO=VALOR (a linha de 1): \"" +
                                 texto + "\"");
  celula.linha = std::stoi(linha) - 1;
  celula.texto = texto.substr(igual + 1);
  return celula;
}

// A row numbered from 1 as the grid is shown, from 0 for the process.
int LinhaDe1(const char* opcao, const std::string& texto) {
  const std::string linha(fw::ApararEspacos(texto));
  if (!EhLinhaDe1(linha))
    throw fw::EArgumentoInvalido(std::string(opcao) + ": esperada uma linha de 1 em diante: \"" + texto + "\"");
  return std::stoi(linha) - 1;
}

std::pair<std::string, std::string> PaginaEResto(const std::string& texto, const char* opcao, const char* forma) {
  const auto doisPontos = texto.find(':');
  std::string pagina = doisPontos == std::string::npos ? std::string() : std::string(fw::ApararEspacos(texto.substr(0, doisPontos)));
  if (pagina.empty() || doisPontos + 1 >= texto.size())
    throw fw::EArgumentoInvalido(std::string("Use ") + opcao + " " + forma + ": \"" + texto + "\"");
  return {std::move(pagina), texto.substr(doisPontos + 1)};
}

// "FIELD=VALUE;FIELD=VALUE" as its pairs.
fw::TnParesCampo ParesDaLista(const std::string& resto) {
  std::vector<std::string> pares;
  for (std::size_t inicio = 0;;) {
    const auto fim = resto.find(';', inicio);
    pares.push_back(resto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return Pares(pares);
}

// Each row added to a grid (GRID:FIELD=VALUE[;FIELD=VALUE]), in order.
void IncluirLinhasNasGrades(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo) {
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoIncluirNaGrade)) {
    auto [grade, resto] = PaginaEResto(texto, kOpcaoIncluirNaGrade, "GRADE:CAMPO=VALOR[;CAMPO=VALOR]");
    processo.IncluirLinha(grade, ParesDaLista(resto));
  }
}

// Each cell typed in the grid, in order. A column that cannot be typed is
// refused on its field, as a form refuses it; a grid, row or field not there
// is a bad argument.
void DigitarCelulas(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo, const std::string& grade) {
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoEditarCelula)) {
    const TnCelulaDigitada celula = CelulaDigitada(texto);
    try {
      processo.EditarCelula(grade, celula.linha, celula.campo, celula.texto);
    } catch (const std::out_of_range& e) {
      throw fw::EArgumentoInvalido(std::string(kOpcaoEditarCelula) + ": " + e.what());
    } catch (const std::logic_error& e) {
      throw fw::EnField(celula.campo, e.what());
    }
  }
}

// The screen's alerts and cards, one a line (nCartoes_U.h).
void EscreverCartoes(const void* tela, std::ostream& saida) {
  if (const fw::TnCartoesTela* c = fw::CartoesDaTela(tela))
    for (const std::string& linha : fw::DescreverCartoes(*c)) saida << linha << '\n';
}

// The sums below a grid, one line per group (its caption, rows and sums)
// and one for every row: "Total: Base 6.218,85; Depósito 497,51".
void EscreverTotais(const fw::TnTotaisGrade& totais, const std::vector<fw::TnColunaGrade>& colunas,
                    std::ostream& saida) {
  auto somas = [&](const std::vector<std::pair<std::string, std::string>>& valores) {
    std::string texto;
    for (const auto& [campo, valor] : valores) {
      std::string legenda = campo;
      for (const fw::TnColunaGrade& c : colunas)
        if (c.campo == campo) legenda = c.legenda;
      texto += (texto.empty() ? "" : "; ") + legenda + " " + valor;
    }
    return texto;
  };
  for (const fw::TnGrupoGrade& g : totais.grupos) {
    std::string linhas;
    for (int l : g.linhas) linhas += (linhas.empty() ? "" : ", ") + std::to_string(l + 1);
    saida << "Grupo " << g.legenda << " (linhas " << linhas << ")";
    if (!g.somas.empty()) saida << ": " << somas(g.somas);
    saida << '\n';
  }
  if (!totais.somas.empty()) saida << "Total: " << somas(totais.somas) << '\n';
}

// Each shown grid as a table numbered from 1, a coloured cell followed by
// its colour in brackets; then the values beside the grids, the filters,
// the tool buttons and the notices.
void EscreverGrades(fw::ITnProcessoGrade& processo, std::ostream& saida) {
  for (const std::string& grade : processo.GradesVisiveis()) {
    const fw::TnClientDataSet& ds = processo.DadosGrade(grade);
    std::vector<fw::TnColunaGrade> colunas;
    for (const fw::TnColunaGrade& c : processo.ColunasGrade(grade))
      if (c.visivel) colunas.push_back(c);
    std::vector<std::vector<std::string>> linhas(1, std::vector<std::string>{"#"});
    for (const fw::TnColunaGrade& c : colunas) linhas[0].push_back(UmaLinha(c.legenda));
    for (int i = 0; i < ds.RecordCount(); ++i) {
      std::vector<std::string> l{std::to_string(i + 1)};
      for (const fw::TnColunaGrade& c : colunas) {
        const fw::TnValor v = ds.Valor(i, ds.FieldByName(c.campo).Indice());
        std::string texto = UmaLinha(v.EhNulo()            ? std::string()
                                     : c.formato.empty() ? v.ComoString()
                                                         : fw::FormatarExibicao(v, c.formato));
        // A badge column shows the name of its value.
        if (const fw::TnCartoesTela* w = fw::CartoesDaTela(dynamic_cast<const void*>(&processo)))
          if (const fw::TnColunaBadge* b = w->ColunaBadge(c.campo))
            if (const auto nome = b->textos.find(texto); nome != b->textos.end()) texto = nome->second;
        if (const std::string cor = processo.CorCelula(grade, i, c.campo); !cor.empty()) texto += " [" + cor + "]";
        l.push_back(std::move(texto));
      }
      linhas.push_back(std::move(l));
    }
    saida << "== " << processo.LegendaGrade(grade) << " ==\n";
    EscreverAlinhadas(linhas, saida);
    saida << ds.RecordCount() << (ds.RecordCount() == 1 ? " registro\n" : " registros\n");
    if (const auto totais = processo.TotaisGrade(grade)) EscreverTotais(*totais, colunas, saida);
    for (int i = 0; i < ds.RecordCount(); ++i) {
      std::string acoes;
      for (const std::string& a : processo.AcoesDaLinha(grade, i)) acoes += (acoes.empty() ? "" : ", ") + a;
      if (!acoes.empty()) saida << "Ações da linha " << i + 1 << ": " << acoes << '\n';
    }
  }
  for (const fw::TnIndicadorGrade& i : processo.Indicadores()) saida << i.legenda << ": " << i.texto << '\n';
  for (const fw::TnFiltroGrade& f : processo.FiltrosGrade()) {
    saida << f.legenda << " (" << f.nome << (f.habilitado ? "" : ", desabilitado") << "):";
    for (std::size_t i = 0; i < f.itens.size(); ++i)
      saida << ' ' << i << '=' << f.itens[i] << (static_cast<int>(i) == f.escolhido ? "*" : "");
    saida << '\n';
  }
  for (const fw::TnDescricaoFerramenta& f : processo.Ferramentas())
    saida << "Ferramenta: " << f.nome << " (" << f.caption << (f.atalho.empty() ? "" : ", " + f.atalho) << ")"
          << (f.dica.empty() ? "" : ": " + f.dica) << "\n";
  for (const std::string& aviso : processo.Avisos()) saida << aviso << '\n';
  EscreverCartoes(dynamic_cast<const void*>(&processo), saida);
}

// After the run: the filter chosen, the rows ticked, the cells typed, the
// rows added and focused (in any grid), the row opened and the tools run in order, on
// the process's first grid; then the grids.
void AgirNasGrades(fw::TnExecucao& execucao, fw::ITnProcessoGrade& processo) {
  const auto grades = processo.GradesVisiveis();
  const std::string principal = grades.empty() ? std::string() : grades.front();
  try {
    if (execucao.argumentos.Tem(kOpcaoFiltroGrade)) {
      const fw::TnParesCampo filtro = Pares({execucao.argumentos.Valor(kOpcaoFiltroGrade)});
      processo.EscolherFiltroGrade(filtro.front().first, std::stoi(filtro.front().second));
    }
    if (execucao.argumentos.Tem(kOpcaoMarcar))
      processo.MarcarLinhas(principal, LinhasDigitadas(execucao.argumentos.Valor(kOpcaoMarcar)), true);
    DigitarCelulas(execucao, processo, principal);
    IncluirLinhasNasGrades(execucao, processo);
    for (const auto& [grade, linha] : Pares(execucao.argumentos.Valores(kOpcaoFocarLinha)))
      processo.FocarLinha(grade, LinhaDe1(kOpcaoFocarLinha, linha));
    if (execucao.argumentos.Tem(kOpcaoAbrirLinha)) {
      const int linha = std::stoi(execucao.argumentos.Valor(kOpcaoAbrirLinha)) - 1;
      if (auto registro = processo.RegistroDaLinha(principal, linha))
        execucao.saida << "Registro da linha: tavirel show " << registro->classe << " --where \"" << registro->Filtro()
                       << "\"\n";
      else
        execucao.saida << "A linha não tem registro a abrir\n";
    }
    // A tool that hands the ticked rows to a process: the run that does it.
    const auto processoPedido = [&] {
      if (auto* tela = dynamic_cast<fw::TnDM*>(&processo))
        if (const auto pedido = fw::RetirarPedidoProcesso(*tela)) {
          execucao.saida << "Processo: " << pedido->caption << "\n  tavirel run " << pedido->action.substr(3);
          for (const auto& [alias, texto] : pedido->parametros) {
            const bool aspas = texto.find_first_of("; '\"$&|<>") != std::string::npos;
            execucao.saida << " --param " << (aspas ? "'" : "") << alias << "=" << texto << (aspas ? "'" : "");
          }
          execucao.saida << '\n';
        }
    };
    for (const std::string& ferramenta : execucao.argumentos.Valores(kOpcaoFerramenta)) {
      processo.ExecutarFerramenta(ferramenta);
      processoPedido();
    }
    if (execucao.argumentos.Tem(kOpcaoAcaoLinha)) {
      const std::string texto = execucao.argumentos.Valor(kOpcaoAcaoLinha);
      const auto dois = texto.find(':');
      if (dois == std::string::npos) throw fw::EArgumentoInvalido("Use " + std::string(kOpcaoAcaoLinha) + " LINHA:AÇÃO");
      processo.ExecutarAcaoDaLinha(principal, std::stoi(texto.substr(0, dois)) - 1, texto.substr(dois + 1));
      processoPedido();
    }
  } catch (const std::logic_error& e) {  // an unknown grid item, a row not there, a tool switched off
    throw fw::EArgumentoInvalido(e.what());
  }
  EscreverGrades(processo, execucao.saida);
}

std::string CampoCSV(const std::string& v) {
  if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string r = "\"";
  for (char c : v) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

void EscreverCSV(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto campos = CamposVisiveis(dm);
  for (std::size_t i = 0; i < campos.size(); ++i) saida << (i ? "," : "") << CampoCSV(campos[i]->Nome());
  saida << '\n';
  for (ds.First(); !ds.Eof(); ds.Next()) {
    for (std::size_t i = 0; i < campos.size(); ++i) {
      const fw::TnValor v = campos[i]->Valor();
      saida << (i ? "," : "") << (v.EhNulo() ? std::string() : CampoCSV(v.ComoString()));
    }
    saida << '\n';
  }
}

void EscreverJSON(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  fw::TnClientDataSet& ds = dm.nClientDataSet();
  const auto campos = CamposVisiveis(dm);
  nlohmann::json linhas = nlohmann::json::array();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    nlohmann::json linha = nlohmann::json::object();
    for (const auto* c : campos) linha[c->Nome()] = fw::ValorJSON(c->Valor());
    linhas.push_back(std::move(linha));
  }
  saida << linhas.dump(2) << '\n';
}

int ComandoShow(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    fw::TnDMClientDataSet& dm = Modulo(execucao, fw::TnPermissao::Ler);
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    std::string filtro = execucao.argumentos.Valor(kOpcaoWhere, "");
    dm.DepoisCriarFiltroLista(filtro);
    if (!filtro.empty()) {
      ds.SetFilter(filtro);
      ds.SetFiltered(true);
    }
    const std::string formato = execucao.argumentos.Valor(kOpcaoFormato, "table");
    if (formato == "csv")
      EscreverCSV(dm, execucao.saida);
    else if (formato == "json")
      EscreverJSON(dm, execucao.saida);
    else {
      EscreverTabela(dm, execucao.saida);
      EscreverTotais(dm, execucao.saida);
      EscreverExtrasFormulario(dm, execucao.saida);
    }
    return kSaidaSucesso;
  });
}

// ---------------------------------------------------------------- insert, update, delete, run

int ComandoInsert(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo valores = Pares(Resto(execucao));
    fw::TnDMClientDataSet& dm = Modulo(execucao, fw::TnPermissao::Gravar);
    const auto rotulos = fw::IncluirRegistro(dm, valores);
    execucao.saida << "Incluído: " << fw::TextoChave(dm) << '\n';
    EscreverRotulos(rotulos, execucao.saida);
    return kSaidaSucesso;
  });
}

int ComandoUpdate(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo chave = Pares(Resto(execucao));
    const fw::TnParesCampo valores = Pares(execucao.argumentos.Valores(kOpcaoSet));
    if (valores.empty()) throw fw::EArgumentoInvalido("Informe os campos a alterar com --set NOME=VALOR");
    fw::TnDMClientDataSet& dm = Modulo(execucao, fw::TnPermissao::Gravar);
    const auto rotulos = fw::AlterarRegistro(dm, chave, valores);
    execucao.saida << "Alterado: " << fw::TextoChave(dm) << '\n';
    EscreverRotulos(rotulos, execucao.saida);
    return kSaidaSucesso;
  });
}

int ComandoDelete(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo chave = Pares(Resto(execucao));
    fw::TnDMClientDataSet& dm = Modulo(execucao, fw::TnPermissao::Excluir);
    fw::ExcluirRegistroPerguntando(dm, chave, TituloDoModulo(dm));
    execucao.saida << "Excluído\n";
    return kSaidaSucesso;
  });
}

// The pages the run offered, one line each, for the operator to open.
void EscreverEnderecosOferecidos(fw::TnExecucao& execucao, std::uint64_t antes) {
  for (const fw::TnEnderecoOferecido& e : fw::EnderecosOferecidos(execucao.contexto).OferecidosApos(antes))
    execucao.saida << "Página oferecida: " << e.titulo << ": " << e.endereco << '\n';
}

// The files the run offered: saved in the folder the operator named (under
// their safe bare names), else only listed. A file already there is kept
// unless --overwrite says otherwise, and then nothing is written at all.
void EntregarArquivos(fw::TnExecucao& execucao, std::uint64_t antes) {
  const fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(execucao.contexto);
  const auto oferecidos = arquivos.OferecidosApos(antes);
  if (!execucao.argumentos.Tem(kOpcaoArquivos)) {
    for (const fw::TnArquivoOferecido& oferecido : oferecidos)
      execucao.saida << "Arquivo oferecido: " << oferecido.nome << " (" << oferecido.tamanho
                     << " bytes); use " << kOpcaoArquivos << " PASTA para gravá-lo\n";
    return;
  }
  const std::filesystem::path pasta = execucao.argumentos.Valor(kOpcaoArquivos);
  if (!execucao.argumentos.Tem(kOpcaoSobrescrever))
    for (const fw::TnArquivoOferecido& oferecido : oferecidos)
      if (std::filesystem::exists(pasta / oferecido.nome))
        throw std::runtime_error("O arquivo já existe: " + (pasta / oferecido.nome).string() + " (use " +
                                 kOpcaoSobrescrever + " para substituí-lo)");
  for (const fw::TnArquivoOferecido& oferecido : oferecidos) {
    fw::TnArquivoOferecido arquivo;
    if (!arquivos.Buscar(oferecido.id, arquivo)) continue;
    std::filesystem::create_directories(pasta);
    const std::filesystem::path caminho = pasta / arquivo.nome;
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida.write(arquivo.conteudo.data(), static_cast<std::streamsize>(arquivo.conteudo.size()));
    if (!saida) throw std::runtime_error("Não foi possível gravar o arquivo " + caminho.string());
    execucao.saida << "Arquivo gravado: " << caminho.string() << '\n';
  }
}

// A summary line as the terminal prints it: an error marked.
void EscreverResumo(const std::vector<fw::TnLinhaResumo>& resumo, std::ostream& saida) {
  for (const fw::TnLinhaResumo& linha : resumo) saida << (linha.EhErro() ? "  [erro] " : "  ") << linha.texto << '\n';
}

// The button that takes the page on: Next, else Finish.
std::optional<fw::TnBotaoWizard> BotaoQueSegue(const fw::TnVistaPaginaWizard& pagina) {
  for (fw::TnBotaoWizard b : {fw::TnBotaoWizard::Next, fw::TnBotaoWizard::Finish})
    for (const fw::TnEstadoBotaoWizard& estado : pagina.botoes)
      if (estado.botao == b && estado.visivel && estado.habilitado) return b;
  return std::nullopt;
}

// The wizard the run built, straight through: each page in order, entered,
// then its Next, until Finish. A --set name that is a page's check box
// ("Conferido") sets it before the walk; the first page with a module's form
// (the template the run copies) is typed with the other --set values before
// its Next; a name that is not its field is refused there, before any of the
// wizard's work. A page that stops (silently or with a message), --set
// values no page took, or a summary line the process marks as its failure
// end with the failure code.
// PAGE=BUTTON: the page's caption and the button pressed there before its Next.
struct TnPressao {
  std::string pagina;
  fw::TnBotaoWizard botao;
  bool feita = false;
};

std::vector<TnPressao> Pressoes(fw::TnExecucao& execucao) {
  std::vector<TnPressao> pressoes;
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoPressionar)) {
    const auto igual = texto.rfind('=');
    const auto botao = igual == std::string::npos ? std::nullopt : fw::BotaoWizardDoNome(texto.substr(igual + 1));
    if (!botao) throw fw::EArgumentoInvalido("Use --press PÁGINA=start|last|back|next|finish: " + texto);
    pressoes.push_back({texto.substr(0, igual), *botao});
  }
  return pressoes;
}

// A page's button pressed; a failure of the page's own (not a field's, a
// question's or a cancel, which the command answers as always) is told with
// the page's caption and answers false.
bool PressionarNaPagina(fw::TnExecucao& execucao, fw::ITnWizard& wizard, fw::TnBotaoWizard botao,
                        const std::string& pagina, bool* seguiu = nullptr) {
  try {
    const bool moveu = wizard.Pressionar(botao);
    if (seguiu) *seguiu = moveu;
    return true;
  } catch (const fw::EnField&) {
    throw;
  } catch (const fw::EnParam&) {
    throw;
  } catch (const fw::EAbort&) {
    throw;
  } catch (const fw::EnPerguntaSemResposta&) {
    throw;
  } catch (const fw::EnOperacaoCancelada&) {
    throw;
  } catch (const std::exception& e) {
    execucao.erros << pagina << ": " << e.what() << '\n';
    return false;
  }
}

// The rows a page's grid gets before its Next: PAGE:FIELD=VALUE[;FIELD=VALUE]
// adds a row typed field by field; PAGE:ROW (from 1, as the page shows its
// grid when reached) deletes one.
struct TnLinhaNaPagina {
  std::string pagina;
  fw::TnParesCampo valores = {};  // a row to add
  int linha = -1;                 // a row to delete, from 0
  bool feita = false;
};


std::vector<TnLinhaNaPagina> LinhasNasPaginas(fw::TnExecucao& execucao) {
  std::vector<TnLinhaNaPagina> linhas;
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoExcluirNaPagina)) {
    auto [pagina, resto] = PaginaEResto(texto, kOpcaoExcluirNaPagina, "PÁGINA:LINHA (a linha de 1)");
    const std::string numero(fw::ApararEspacos(resto));
    const bool ok = !numero.empty() && numero.size() <= 9 &&
                    std::all_of(numero.begin(), numero.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                    std::stoi(numero) >= 1;
    if (!ok) throw fw::EArgumentoInvalido(std::string("Use ") + kOpcaoExcluirNaPagina + " PÁGINA:LINHA (a linha de 1): \"" + texto + "\"");
    linhas.push_back({.pagina = std::move(pagina), .linha = std::stoi(numero) - 1});
  }
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoIncluirNaPagina)) {
    auto [pagina, resto] = PaginaEResto(texto, kOpcaoIncluirNaPagina, "PÁGINA:CAMPO=VALOR[;CAMPO=VALOR]");
    linhas.push_back({.pagina = std::move(pagina), .valores = ParesDaLista(resto)});
  }
  return linhas;
}

// The page's deletions, the last row first so that each number is the row
// as the page showed it, then its additions in order. A row the grid sets
// aside silently (already listed) or a delete declined is told and the run
// goes on; a refusal passes as the field's message.
void AplicarLinhasNaPagina(fw::TnExecucao& execucao, fw::ITnWizard& wizard, const std::string& pagina,
                           std::vector<TnLinhaNaPagina>& linhas) {
  std::vector<TnLinhaNaPagina*> daPagina;
  for (TnLinhaNaPagina& l : linhas)
    if (!l.feita && fw::IguaisSemCaixa(l.pagina, pagina)) daPagina.push_back(&l);
  std::stable_sort(daPagina.begin(), daPagina.end(), [](const TnLinhaNaPagina* a, const TnLinhaNaPagina* b) {
    return a->linha > b->linha;  // deletions, last row first; additions (-1) after
  });
  for (TnLinhaNaPagina* l : daPagina) {
    l->feita = true;
    try {
      if (l->linha >= 0) {
        if (!wizard.ExcluirLinhaGrade(l->linha))
          execucao.saida << pagina << ": linha " << l->linha + 1 << " não excluída\n";
      } else if (!wizard.InserirLinhaGrade(l->valores)) {
        execucao.saida << pagina << ": linha não incluída (já está na grade)\n";
      }
    } catch (const fw::EWizard& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::out_of_range& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::invalid_argument& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::logic_error& e) {
      throw fw::EnField(l->valores.empty() ? std::string() : l->valores.front().first, e.what());
    }
  }
}

// The --set values that name a page's check box (not a field of the form)
// set that box as the walk starts, so that its page's work finds it so when
// the walk reaches it; the others are the form's, returned in order.
fw::TnParesCampo MarcarCaixasDoWizard(fw::ITnWizard& wizard, const fw::TnParesCampo& valores) {
  fw::TnParesCampo campos;
  for (const auto& [nome, texto] : valores) {
    const int pagina = wizard.PaginaDaCaixa(nome);
    if (pagina < 0) {
      campos.emplace_back(nome, texto);
      continue;
    }
    const std::optional<bool> marcada = fw::LerSimNao(texto);
    if (!marcada)
      throw fw::EArgumentoInvalido("A caixa " + nome + " do assistente: " + fw::kTextoEntradaNaoSimNao + " (\"" +
                                   texto + "\")");
    wizard.MarcarCaixa(pagina, nome, *marcada);
  }
  return campos;
}

int PercorrerWizard(fw::TnExecucao& execucao, fw::ITnProcessoWizard& processo) {
  fw::TnParesCampo valores = Pares(execucao.argumentos.Valores(kOpcaoSet));
  if (fw::ITnWizard* wizard = processo.WizardAtivo()) valores = MarcarCaixasDoWizard(*wizard, valores);
  std::vector<TnPressao> pressoes = Pressoes(execucao);
  std::vector<TnLinhaNaPagina> linhasNasPaginas = LinhasNasPaginas(execucao);
  bool digitados = valores.empty();
  bool falhou = false;
  while (fw::ITnWizard* wizard = processo.WizardAtivo()) {
    if (wizard->Terminado()) break;
    const fw::TnVistaPaginaWizard pagina = wizard->VistaAtual();
    if (pagina.indice < 0) break;
    execucao.saida << "Página " << pagina.indice + 1 << ": " << pagina.caption << " - " << pagina.titulo << '\n';
    for (const fw::TnCaixaWizard& caixa : pagina.caixas)
      execucao.saida << "  [" << (caixa.marcada ? 'x' : ' ') << "] " << caixa.caption << '\n';
    AplicarLinhasNaPagina(execucao, *wizard, pagina.caption, linhasNasPaginas);
    // The buttons asked for on this page, each once; one that moves the
    // wizard goes on from where it led.
    const auto pressao = std::find_if(pressoes.begin(), pressoes.end(), [&](const TnPressao& p) {
      return !p.feita && fw::IguaisSemCaixa(p.pagina, pagina.caption);
    });
    if (pressao != pressoes.end()) {
      pressao->feita = true;
      if (!PressionarNaPagina(execucao, *wizard, pressao->botao, pagina.caption)) return kSaidaFalha;
      continue;
    }
    if (pagina.formulario && !digitados) {
      for (const auto& [nome, texto] : valores)
        if (!pagina.formulario->nClientDataSet().FindField(nome) && !fw::TemEntradaLivre(*pagina.formulario, nome))
          throw fw::EArgumentoInvalido("O cadastro da página " + pagina.caption + " não tem o campo " + nome);
      for (const auto& [nome, texto] : valores) fw::DigitarCampo(*pagina.formulario, nome, texto);
      digitados = true;
    }
    EscreverResumo(pagina.resumo, execucao.saida);
    for (const fw::TnLinhaResumo& linha : pagina.resumo) falhou = falhou || linha.falha;
    const std::optional<fw::TnBotaoWizard> botao = BotaoQueSegue(pagina);
    if (!botao) {
      execucao.erros << "O assistente não segue da página " << pagina.caption << '\n';
      return kSaidaFalha;
    }
    bool seguiu = false;
    if (!PressionarNaPagina(execucao, *wizard, *botao, pagina.caption, &seguiu)) return kSaidaFalha;
    if (!seguiu) {
      execucao.erros << "O assistente parou na página " << pagina.caption << '\n';
      return kSaidaFalha;
    }
    if (*botao == fw::TnBotaoWizard::Finish) break;
  }
  if (!digitados) {
    execucao.erros << "Nenhuma página do assistente tem um cadastro para --set\n";
    return kSaidaFalha;
  }
  for (const TnPressao& p : pressoes)
    if (!p.feita) {
      execucao.erros << "O assistente não passou pela página " << p.pagina << '\n';
      return kSaidaFalha;
    }
  for (const TnLinhaNaPagina& l : linhasNasPaginas)
    if (!l.feita) {
      execucao.erros << "O assistente não passou pela página " << l.pagina << '\n';
      return kSaidaFalha;
    }
  if (falhou) {
    execucao.erros << "Assistente concluído com erros\n";
    return kSaidaFalha;
  }
  execucao.saida << "Assistente concluído\n";
  return kSaidaSucesso;
}

constexpr const char* kSetSemWizard = "--set, --wizard-add e --wizard-delete só valem para um processo com assistente";

bool TemOpcaoDeWizard(const fw::TnExecucao& execucao) {
  return execucao.argumentos.Tem(kOpcaoSet) || execucao.argumentos.Tem(kOpcaoIncluirNaPagina) ||
         execucao.argumentos.Tem(kOpcaoExcluirNaPagina);
}

int ComandoRun(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo parametros = Pares(execucao.argumentos.Valores(kOpcaoParam));
    fw::TnDM& dm = CriarClasse(execucao, fw::TnPermissao::Ler);
    if (!dynamic_cast<fw::ITnProcessoExecutavel*>(&dm))
      throw fw::EArgumentoInvalido("A classe " + Classe(execucao) + " não é um processo");
    if (TemOpcaoDeWizard(execucao) && !dynamic_cast<fw::ITnProcessoWizard*>(&dm))
      throw fw::EArgumentoInvalido(kSetSemWizard);
    const auto antes = fw::ArquivosOferecidos(execucao.contexto).Contagem();
    const auto enderecosAntes = fw::EnderecosOferecidos(execucao.contexto).Contagem();
    const auto& executavel = dynamic_cast<const fw::ITnProcessoExecutavel&>(dm);
    const TnTextosMemos memos = TextosDosMemos(executavel);
    const bool concluido = fw::ExecutarProcesso(dm, parametros);
    EntregarArquivos(execucao, antes);
    EscreverEnderecosOferecidos(execucao, enderecosAntes);
    if (!concluido) {
      execucao.erros << kCanceladoPelaResposta << '\n';
      return kSaidaFalha;
    }
    execucao.saida << "Processo concluído\n";
    for (const auto& [alias, texto] : MemosAlterados(memos, parametros, executavel))
      execucao.saida << texto << (texto.back() == '\n' ? "" : "\n");
    if (!dynamic_cast<fw::ITnProcessoGrade*>(&dm)) EscreverCartoes(dynamic_cast<const void*>(&dm), execucao.saida);
    if (auto* menu = dynamic_cast<fw::ITnMenuTela*>(&dm)) {
      execucao.saida << "Menu:\n" << fw::MenuEmTexto(menu->ItensMenu());
      if (execucao.argumentos.Tem(kOpcaoMenu)) {
        const std::string entrada = execucao.argumentos.Valor(kOpcaoMenu);
        try {
          menu->AbrirEntradaMenu(fw::CaminhoDoMenu(entrada));
        } catch (const std::out_of_range&) {
          throw fw::EArgumentoInvalido("O menu não tem a entrada " + entrada);
        } catch (const fw::ERegistroClasse& e) {
          execucao.erros << e.what() << '\n';
          return kSaidaFalha;
        } catch (const fw::EAction& e) {
          execucao.erros << e.what() << '\n';
          return kSaidaFalha;
        }
        EscreverPedidosAbertura(dm, execucao.saida);
      }
    } else if (execucao.argumentos.Tem(kOpcaoMenu)) {
      throw fw::EArgumentoInvalido("--menu só vale para uma área de trabalho");
    }
    if (auto* grade = dynamic_cast<fw::ITnProcessoGrade*>(&dm)) {
      // What the grid's tool offers (an event's XML) goes as the run's own files go.
      const auto antesDaFerramenta = fw::ArquivosOferecidos(execucao.contexto).Contagem();
      AgirNasGrades(execucao, *grade);
      EntregarArquivos(execucao, antesDaFerramenta);
    }
    if (auto* wizard = dynamic_cast<fw::ITnProcessoWizard*>(&dm); wizard && wizard->WizardAtivo()) {
      // What the pages offer (a "Salvar XML") goes as the run's own files go.
      const auto antesDasPaginas = fw::ArquivosOferecidos(execucao.contexto).Contagem();
      const int saida = PercorrerWizard(execucao, *wizard);
      EntregarArquivos(execucao, antesDasPaginas);
      return saida;
    }
    if (TemOpcaoDeWizard(execucao)) throw fw::EArgumentoInvalido(kSetSemWizard);
    return kSaidaSucesso;
  });
}

int ComandoGlobals(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    EscreverGlobais(execucao.contexto, execucao.saida);
    return kSaidaSucesso;
  });
}

const std::vector<std::string>& kOpcoesModulo = OpcoesComandoModulo();

}  // namespace

const std::vector<std::string>& OpcoesComandoModulo() {
  static const std::vector<std::string> opcoes = {fw::kOpcaoBanco,   kOpcaoUsuario,     kOpcaoResposta,
                                                  fw::kOpcaoEmpresa, fw::kOpcaoPeriodo, fw::kOpcaoCompetDe,
                                                  fw::kOpcaoCompetAte};
  return opcoes;
}

// A module's own actions change its rows: they need the right to write there.
fw::TnDMClientDataSet& ModuloDaLinha(fw::TnExecucao& execucao) { return Modulo(execucao, fw::TnPermissao::Gravar); }

void EscreverPedidosAbertura(fw::TnDM& tela, std::ostream& saida) {
  if (const auto pedido = fw::RetirarPedidoProcesso(tela)) {
    saida << "Processo: " << pedido->caption << "\n  tavirel run " << pedido->action.substr(3);
    for (const auto& [alias, texto] : pedido->parametros) saida << " --param " << alias << "=" << texto;
    saida << '\n';
  }
  if (const auto cadastro = fw::RetirarPedidoCadastro(tela)) {
    saida << "Cadastro: " << cadastro->caption << "\n  tavirel show " << cadastro->classe;
    std::string filtro;
    for (const auto& [campo, valor] : cadastro->chave) filtro += (filtro.empty() ? "" : " AND ") + campo + " = " + valor;
    if (!filtro.empty()) saida << " --where \"" << filtro << "\"";
    saida << '\n';
    if (!cadastro->campoFoco.empty()) saida << "  Campo: " << cadastro->campoFoco << '\n';
  }
  if (const auto endereco = fw::RetirarPedidoEndereco(tela)) saida << "Endereço: " << *endereco << '\n';
}

void EscreverLinhaEmEdicao(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  for (const fw::TnField* campo : CamposVisiveis(dm))
    if (const std::string texto = UmaLinha(campo->DisplayText()); !texto.empty())
      saida << campo->Nome() << ": " << texto << '\n';
  EscreverEntradasLivres(dm, saida, false);
}

void EscreverExtrasFormulario(fw::TnDMClientDataSet& dm, std::ostream& saida) {
  EscreverCartoes(dynamic_cast<const void*>(&dm), saida);
  EscreverRotulos(fw::RotulosStatus(dm), saida);
  // A row being typed showed those holding a value already.
  if (!dm.nClientDataSet().EmEdicao()) EscreverEntradasLivres(dm, saida, true);
  EscreverListas(dm, saida);
  EscreverBotoesAlternaveis(dm, saida);
}

fw::TnParesCampo ParesDaLinha(const std::vector<std::string>& textos) {
  try {
    return fw::LerParesCampo(textos);
  } catch (const std::invalid_argument& e) {
    throw fw::EArgumentoInvalido(e.what());
  }
}

void AdicionarComandosModulo(fw::TnTabelaComandos& tabela) {
  tabela.AdicionarOpcaoComum({.nome = kOpcaoUsuario, .valor = "U", .descricao = "O usuário (nome em USUARIO)"});
  tabela.AdicionarOpcaoComum({.nome = kOpcaoResposta,
                              .valor = "CAPTION",
                              .descricao = "Responde às perguntas, na ordem (repetível)",
                              .repetivel = true});
  tabela.Adicionar({.caminho = {"show"},
                    .resumo = "Mostra os registros de um cadastro, após sua seleção",
                    .argumentos = "CLASS",
                    .opcoesComuns = kOpcoesModulo,
                    .opcoes = {{.nome = kOpcaoWhere, .valor = "TEXT", .descricao = "Filtro (CODIGO < 10 and NOME = 'A*')"},
                               {.nome = kOpcaoFormato,
                                .valor = "F",
                                .descricao = "table (padrão), csv ou json",
                                .escolhas = {"table", "csv", "json"}}},
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .carregaPlugins = true,
                    .executar = ComandoShow});
  tabela.Adicionar({.caminho = {"insert"},
                    .resumo = "Inclui um registro pelo cadastro, com suas regras",
                    .argumentos = "CLASS NAME=VALUE ...",
                    .opcoesComuns = kOpcoesModulo,
                    .minPosicionais = 1,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoInsert});
  tabela.Adicionar({.caminho = {"update"},
                    .resumo = "Altera o registro da chave pelo cadastro, com suas regras",
                    .argumentos = "CLASS KEY=VALUE ...",
                    .opcoesComuns = kOpcoesModulo,
                    .opcoes = {{.nome = kOpcaoSet, .valor = "NAME=VALUE", .descricao = "Campo a alterar (repetível)",
                                .repetivel = true}},
                    .minPosicionais = 2,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoUpdate});
  tabela.Adicionar({.caminho = {"delete"},
                    .resumo = "Exclui o registro da chave pelo cadastro, com suas regras",
                    .argumentos = "CLASS KEY=VALUE ...",
                    .opcoesComuns = kOpcoesModulo,
                    .minPosicionais = 2,
                    .maxPosicionais = fw::kSemLimite,
                    .carregaPlugins = true,
                    .executar = ComandoDelete});
  tabela.Adicionar({.caminho = {"run"},
                    .resumo = "Executa um processo sem tela e mostra suas mensagens",
                    .argumentos = "CLASS",
                    .opcoesComuns = kOpcoesModulo,
                    .opcoes = {{.nome = kOpcaoParam, .valor = "NAME=VALUE", .descricao = "Parâmetro (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoSet,
                                .valor = "NAME=VALUE",
                                .descricao = "Campo do cadastro de uma página do assistente, ou caixa de uma página "
                                             "(1 marcada, 0 desmarcada) (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoPressionar,
                                .valor = "PAGE=BUTTON",
                                .descricao = "Botão do assistente pressionado na página antes de seu Avançar (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoIncluirNaPagina,
                                .valor = "PAGE:FIELD=VALUE[;FIELD=VALUE]",
                                .descricao = "Inclui uma linha na grade da página antes de seu Avançar (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoExcluirNaPagina,
                                .valor = "PAGE:ROW",
                                .descricao = "Exclui a linha (de 1) da grade da página antes de seu Avançar (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoArquivos,
                                .valor = "DIR",
                                .descricao = "Grava na pasta os arquivos que o processo oferecer"},
                               {.nome = kOpcaoSobrescrever,
                                .descricao = "Substitui os arquivos que já estiverem na pasta"},
                               {.nome = kOpcaoFiltroGrade,
                                .valor = "NAME=ITEM",
                                .descricao = "Escolhe o item (de 0) de um filtro da grade após a execução"},
                               {.nome = kOpcaoMarcar,
                                .valor = "ROWS",
                                .descricao = "Marca linhas da grade após a execução (1,3-5 ou all)"},
                               {.nome = kOpcaoEditarCelula,
                                .valor = "ROW:FIELD=VALUE",
                                .descricao = "Digita uma célula da grade após as marcas, antes da ferramenta (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoIncluirNaGrade,
                                .valor = "GRID:FIELD=VALUE[;FIELD=VALUE]",
                                .descricao = "Inclui uma linha digitada numa grade após as células (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoFocarLinha,
                                .valor = "GRID=ROW",
                                .descricao = "Foca a linha (de 1) de uma grade antes da ferramenta (repetível)",
                                .repetivel = true},
                               {.nome = kOpcaoAbrirLinha,
                                .valor = "ROW",
                                .descricao = "Mostra o cadastro que a linha da grade abre"},
                               {.nome = kOpcaoFerramenta,
                                .valor = "NAME",
                                .descricao = "Executa uma ferramenta da grade sobre as linhas marcadas (repetível, na ordem)",
                                .repetivel = true},
                               {.nome = kOpcaoAcaoLinha,
                                .valor = "ROW:NAME",
                                .descricao = "Executa a ação que a linha da grade oferece, só sobre ela"},
                               {.nome = kOpcaoMenu,
                                .valor = "GRUPO\\ENTRADA",
                                .descricao = "Escolhe uma entrada do menu da área de trabalho e mostra o que ela abre"}},
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .carregaPlugins = true,
                    .executar = ComandoRun});
  tabela.Adicionar({.caminho = {"globals"},
                    .resumo = "Mostra os parâmetros globais publicados pela seleção, um NOME=VALOR por linha",
                    .opcoesComuns = kOpcoesModulo,
                    .carregaPlugins = true,
                    .executar = ComandoGlobals});
}

}  // namespace host
