/*
 * Adds four commands that run a text field's editor features from the command line: listing its
 * insertion menus, inserting a menu item into a record, showing a parameter hint and jumping
 * between begin and end. Each one resolves the module first and then the field, and prints its
 * result to execucao.saida from a lambda run by ComoComandoModulo, with refusals thrown as
 * EArgumentoInvalido. Only the insertion locates a record and saves it. Lines and columns count
 * from 1 for the user and from 0 in the framework calls, while --de and --ate count from 0 in
 * both.
 */
#include "nComandosEditorTexto_U.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <sstream>

#include "nComandosModulo_U.h"
#include "nHost_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoDe = "--de";
constexpr const char* kOpcaoAte = "--ate";
// dica-script takes the text of the line in this option, while saltar-bloco takes its number.
constexpr const char* kOpcaoLinha = "--linha";
constexpr const char* kOpcaoColuna = "--coluna";
constexpr const char* kOpcaoArquivo = "--arquivo";

// A whole number not below `minimo`; the option's name in the refusal.
int Numero(const fw::TnArgumentos& argumentos, const char* opcao, int minimo) {
  const std::string texto = argumentos.Valor(opcao);
  int n = 0;
  // The whole text must be consumed: "12a" stops at the "a" and is refused, as are an empty value
  // and one too big for int. "-1" parses, and is then refused by the comparison with minimo.
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (erro != std::errc() || fim != texto.data() + texto.size() || n < minimo)
    throw fw::EArgumentoInvalido(std::string(opcao) + ": informe um número inteiro a partir de " +
                                 std::to_string(minimo) + ": " + texto);
  return n;
}

// The field named by the second positional argument, as the dataset spells it.
std::string CampoDaLinha(fw::TnExecucao& execucao, fw::TnDMClientDataSet& dm) {
  // Position 0 is the class. Index 1 is read unchecked and relies on minPosicionais being at least
  // 2 for each command registered below.
  const std::string& nome = execucao.argumentos.Posicionais()[1];
  const fw::TnField* campo = dm.nClientDataSet().FindField(nome);
  if (!campo) throw fw::EArgumentoInvalido("Campo desconhecido em " + dm.NomeClasse() + ": " + nome);
  // The dataset's spelling is returned, not the user's, because callers compare it with a menu's
  // campo by exact equality.
  return campo->Nome();
}

// Sets campo as well as returning the editor. Both callers drop the returned reference and use the
// call to refuse fields without a script editor and to get the field's name.
const fw::TnEditorScript& EditorDaLinha(fw::TnExecucao& execucao, fw::TnDMClientDataSet& dm, std::string& campo) {
  campo = CampoDaLinha(execucao, dm);
  const fw::TnEditorScript* editor = fw::EditorScript(dm, campo);
  if (!editor) throw fw::EArgumentoInvalido("O campo " + campo + " de " + dm.NomeClasse() + " não tem editor de script");
  return *editor;
}

int ComandoMenuTexto(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao);
    const std::string campo = CampoDaLinha(execucao, dm);
    // Stays false when no menu belongs to the field; nothing has been printed by then, and the
    // command ends in an error instead of an empty listing.
    bool algum = false;
    for (const fw::TnMenuInsercao& m : fw::MenusInsercao(dm)) {
      if (m.campo != campo) continue;
      algum = true;
      execucao.saida << kPrefixoMenuTexto << m.nome;
      if (m.legenda != m.nome) execucao.saida << ": " << m.legenda;
      if (!m.dica.empty()) execucao.saida << " (" << m.dica << ")";
      if (!m.atalho.empty()) execucao.saida << " [" << m.atalho << "]";
      execucao.saida << '\n';
      if (!m.legendaDialogo.empty()) execucao.saida << "  " << kPrefixoDialogoTexto << m.legendaDialogo << '\n';
      // grupos is a callable that may be unset, so it is tested before the call; a menu without it
      // prints only its heading lines.
      for (const fw::TnGrupoInsercao& g : m.grupos ? m.grupos() : std::vector<fw::TnGrupoInsercao>{}) {
        // Starts again at two spaces for each group: items sit at four under a group caption and
        // at two when the group has none.
        std::string recuo = "  ";
        if (!g.legenda.empty()) {
          execucao.saida << recuo << g.legenda;
          if (!g.dica.empty()) execucao.saida << " (" << g.dica << ")";
          execucao.saida << '\n';
          recuo += "  ";
        }
        for (const fw::TnItemInsercao& i : g.itens)
          execucao.saida << recuo << i.nome << ": " << i.legenda << kSetaInsercao << i.texto << '\n';
      }
    }
    if (!algum) throw fw::EArgumentoInvalido(fw::PreencherMensagem(kTextoSemMenuTexto, {campo}));
    return kSaidaSucesso;
  });
}

int ComandoInserirTexto(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const auto& posicionais = execucao.argumentos.Posicionais();
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao);
    const std::string campo = CampoDaLinha(execucao, dm);
    const std::string& nomeMenu = posicionais[2];
    const std::string& item = posicionais[3];
    const fw::TnMenuInsercao* menu = fw::MenuInsercao(dm, nomeMenu);
    // The menu is looked up by name in the whole module, so one that belongs to another field has
    // to be refused here.
    if (!menu || menu->campo != campo)
      throw fw::EArgumentoInvalido("Menu desconhecido em " + campo + ": " + nomeMenu);
    const fw::TnParesCampo registro = ParesDaLinha({posicionais.begin() + 4, posicionais.end()});
    // Key fields are checked before the record is searched for, so a mistyped name is reported as
    // such.
    for (const auto& par : registro)
      if (!dm.nClientDataSet().FindField(par.first))
        throw fw::EArgumentoInvalido("Campo desconhecido em " + dm.NomeClasse() + ": " + par.first);
    fw::TnClientDataSet& ds = dm.nClientDataSet();
    if (registro.empty()) throw fw::EArgumentoInvalido("Informe o registro (CAMPO=VALOR ...)");
    fw::LocalizarRegistroUnico(dm, registro);
    // Must follow LocalizarRegistroUnico, since it measures the text of the record found. The
    // count is in characters, as in --de and --ate: "ação" has 4, though it takes 6 bytes in
    // UTF-8.
    const std::size_t tamanho = fw::ContarCaracteresUTF8(ds.FieldByName(campo).Text());
    // With neither option both ends fall at the end of the text and the item is appended. --de 3
    // alone gives 3 and 3, an insertion that replaces nothing. --ate 5 alone on a text of 10 gives
    // 10 and 5, which is refused below.
    const std::size_t de =
        execucao.argumentos.Tem(kOpcaoDe) ? static_cast<std::size_t>(Numero(execucao.argumentos, kOpcaoDe, 0)) : tamanho;
    const std::size_t ate =
        execucao.argumentos.Tem(kOpcaoAte) ? static_cast<std::size_t>(Numero(execucao.argumentos, kOpcaoAte, 0)) : de;
    if (ate < de) throw fw::EArgumentoInvalido("--ate menor que --de");
    fw::TnResultadoInsercao r;
    try {
      r = fw::InserirItemMenu(dm, menu->nome, item, de, ate);
    } catch (const std::invalid_argument& e) {
      // Only the message is kept; the new type makes a rejected item or range count as a bad
      // argument like the others.
      throw fw::EArgumentoInvalido(e.what());
    }
    // Inserting nothing still counts as success: the text is printed as it stands and
    // GravarRegistro is skipped.
    if (!r.inserido) {
      execucao.saida << kTextoNadaInserido << '\n' << ds.FieldByName(campo).Text() << '\n';
      return kSaidaSucesso;
    }
    try {
      fw::GravarRegistro(dm);
    } catch (...) {
      // The edit is cancelled before the failure goes on, and the bare throw keeps the original
      // exception's type.
      dm.Cancelar();
      throw;
    }
    execucao.saida << ds.FieldByName(campo).Text() << '\n';
    return kSaidaSucesso;
  });
}

int ComandoDicaScript(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao);
    std::string campo;
    // Called for its check and to fill campo, which PedirDicaParametro needs below.
    EditorDaLinha(execucao, dm, campo);
    if (!execucao.argumentos.Tem(kOpcaoLinha)) throw fw::EArgumentoInvalido("Informe --linha");
    const int coluna = execucao.argumentos.Tem(kOpcaoColuna) ? Numero(execucao.argumentos, kOpcaoColuna, 1) : 1;
    const auto dica = fw::PedirDicaParametro(dm, campo, execucao.argumentos.Valor(kOpcaoLinha), coluna - 1);
    // Having no hint at that column is a normal answer, not an error.
    if (!dica) {
      execucao.saida << kTextoSemDica << '\n';
      return kSaidaSucesso;
    }
    // The parameter's index counts from 0, so the first one is shown as 1.
    execucao.saida << kPrefixoFuncaoDica << dica->funcao << '\n'
                   << kPrefixoParametroDica << dica->parametro + 1 << '\n';
    for (const std::string& linha : dica->linhas) execucao.saida << linha << '\n';
    return kSaidaSucesso;
  });
}

int ComandoSaltarBloco(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    fw::TnDMClientDataSet& dm = ModuloDaLinha(execucao);
    std::string campo;
    EditorDaLinha(execucao, dm, campo);
    if (!execucao.argumentos.Tem(kOpcaoArquivo)) throw fw::EArgumentoInvalido("Informe --arquivo");
    const std::string caminho = execucao.argumentos.Valor(kOpcaoArquivo);
    // Binary mode passes the bytes on unchanged, with no line-ending translation.
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw fw::EArgumentoInvalido("Não foi possível ler o arquivo " + caminho);
    std::ostringstream conteudo;
    // An empty file sets failbit on conteudo, but str() still gives an empty string, so the script
    // is simply empty.
    conteudo << arquivo.rdbuf();
    const int linha = execucao.argumentos.Tem(kOpcaoLinha) ? Numero(execucao.argumentos, kOpcaoLinha, 1) : 1;
    const int coluna = execucao.argumentos.Tem(kOpcaoColuna) ? Numero(execucao.argumentos, kOpcaoColuna, 1) : 1;
    // --linha 3 --coluna 5 becomes {2, 4}; with both left out the cursor is at {0, 0}. The answer
    // is shifted back by one when printed.
    const fw::TnPosicaoTexto para = fw::PedirSaltoBloco(dm, campo, conteudo.str(), {linha - 1, coluna - 1});
    execucao.saida << kPrefixoPosicaoSalto << para.linha + 1 << ", coluna " << para.coluna + 1 << '\n';
    return kSaidaSucesso;
  });
}

}  // namespace

// The handlers index Posicionais() without checking its size, so each minPosicionais here must
// cover the highest index its handler reads.
void AdicionarComandosEditorTexto(fw::TnTabelaComandos& tabela) {
  tabela.Adicionar({.caminho = {"menu-texto"},
                    .resumo = "Lista os menus de inserção de texto de um campo, com o que cada item insere",
                    .argumentos = "CLASS FIELD",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .minPosicionais = 2,
                    .maxPosicionais = 2,
                    .carregaPlugins = true,
                    .executar = ComandoMenuTexto});
  // Five is the class, field, menu, item and at least one KEY=VALUE; further pairs may follow
  // without limit to narrow the search to a single record.
  tabela.Adicionar(
      {.caminho = {"inserir-texto"},
       .resumo = "Insere o texto de um item do menu do campo no registro indicado e grava",
       .argumentos = "CLASS FIELD MENU ITEM KEY=VALUE ...",
       .opcoesComuns = OpcoesComandoModulo(),
       .opcoes = {{.nome = kOpcaoDe, .valor = "N", .descricao = "início do trecho substituído, em caracteres a partir de 0 "
                                                                 "(padrão: o fim do texto)"},
                  {.nome = kOpcaoAte, .valor = "M", .descricao = "fim do trecho substituído (padrão: --de, sem seleção)"}},
       .minPosicionais = 5,
       .maxPosicionais = fw::kSemLimite,
       .carregaPlugins = true,
       .executar = ComandoInserirTexto});
  tabela.Adicionar({.caminho = {"dica-script"},
                    .resumo = "Mostra a dica de parâmetro de uma linha do script do campo",
                    .argumentos = "CLASS FIELD",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = {{.nome = kOpcaoLinha, .valor = "TEXTO", .descricao = "o texto da linha"},
                               {.nome = kOpcaoColuna, .valor = "N", .descricao = "a coluna do cursor, a partir de 1"}},
                    .minPosicionais = 2,
                    .maxPosicionais = 2,
                    .carregaPlugins = true,
                    .executar = ComandoDicaScript});
  tabela.Adicionar({.caminho = {"saltar-bloco"},
                    .resumo = "Mostra para onde o salto entre begin e end leva o cursor no script do campo",
                    .argumentos = "CLASS FIELD",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = {{.nome = kOpcaoArquivo, .valor = "F", .descricao = "o arquivo com o script"},
                               {.nome = kOpcaoLinha, .valor = "L", .descricao = "a linha do cursor, a partir de 1"},
                               {.nome = kOpcaoColuna, .valor = "C", .descricao = "a coluna do cursor, a partir de 1"}},
                    .minPosicionais = 2,
                    .maxPosicionais = 2,
                    .carregaPlugins = true,
                    .executar = ComandoSaltarBloco});
}

}  // namespace host
