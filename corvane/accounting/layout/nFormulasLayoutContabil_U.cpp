/*
 * Keeps the menu's groups and tokens in constant tables, describes the formatting parameters of a
 * field type, and turns a chosen or selected token into the text of a template token. A selection
 * is first split by PartesTokenSelecionado; ComporTokenLayout then builds the dialog's parameters
 * through AdicionarParametrosTipoCampo and fills them from those parts by position. The order in
 * which the parameters are added is therefore also the order of the values inside a token, and
 * CampoDoToken reads them back by the same order. A change to one of the three has to be matched
 * in the other two.
 */
#include "nFormulasLayoutContabil_U.h"

#include <algorithm>

#include "corvane/payitems/nruvFrmParamFormula_U.h"
#include "nCampoLayoutContabil_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace report;

namespace {

// The first value is the key that a token's ANamePai is compared with, and the order here is the
// order of the menu. The managerial group takes its key from a shared constant because the
// template editor also compares against it to refuse those tokens in the accounting detail.
const std::vector<TDadosMenuPai> kGrupos = {
    {"pParametros", "Parâmetros", kDicaGrupoFormula},
    {"pEmpresa", "Empresa", kDicaGrupoFormula},
    {"pEstab", "Estabelecimento", kDicaGrupoFormula},
    {"pContabilizacao", "Contabilização", kDicaGrupoFormula},
    {kGrupoContasGerenciais, "Contas Gerenciais", kDicaGrupoFormula},
    {"pOutrasFuncoes", "Outras Funções", kDicaGrupoFormula},
};

// A token whose hint adds nothing to its caption shows its caption.
TDadosMenuFilho TokenMenu(const char* grupo, const char* nome, int tipo, const char* legenda, const char* dica = "") {
  // Testing *dica reads the first character, so an empty hint is allowed but a null pointer is
  // not. The struct wants the type last, while the parameters have it before the caption so that
  // the hint can be left out.
  return {grupo, nome, legenda, *dica ? dica : legenda, tipo};
}

// The number in each entry chooses the dialog's parameters. A token already written in a template
// carries its own type as its second part, and the field reader goes by that one. Giving an entry
// another type here therefore makes an edit of an older token lay its values over a different row
// of parameters. Names have to differ by more than case, because the lookup answers the first
// match, and a token with no entry among the preview's samples shows there as an empty value.
const std::vector<TDadosMenuFilho> kTokens = {
    TokenMenu("pParametros", "pCodigoPerCalculo", 1, "Período de Cálculo"),
    TokenMenu("pParametros", "pDataInicial", 3, "Data Inicial"),
    TokenMenu("pParametros", "pDataFinal", 3, "Data Final"),
    TokenMenu("pParametros", "pCompet", 4, "Competência(Mês/Ano)"),
    TokenMenu("pParametros", "pDataLacto", 3, "Data Lançamento"),
    TokenMenu("pParametros", "pNumeroLote", 1, "Número do Documento"),
    TokenMenu("pEmpresa", "CodigoEmpresa", 1, "Código da Empresa"),
    TokenMenu("pEmpresa", "CNPJEmpresa", 2, "CNPJ da Empresa"),
    TokenMenu("pEmpresa", "CNPJEmpresaFormatado", 2, "CNPJ da Empresa Formatado"),
    TokenMenu("pEmpresa", "RazaoSocialEmp", 2, "Razão Social da Empresa"),
    TokenMenu("pEstab", "CodigoEstab", 1, "Código do Estabelecimento"),
    TokenMenu("pEstab", "CNPJEstab", 2, "CNPJ do Estabelecimento"),
    TokenMenu("pEstab", "CNPJEstabFormatado", 2, "CNPJ do Estabelecimento Formatado"),
    TokenMenu("pEstab", "RazaoSocialEstab", 2, "Razão Social do Estabelecimento"),
    TokenMenu("pContabilizacao", "Conta", 1, "Conta",
      "Código Conta, podendo ser a Conta de Débito ou Crédito conforme Natureza da Conta"),
    TokenMenu("pContabilizacao", "ContaDebito", 1, "Conta Débito", "Código Conta Débito dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ContaCredito", 1, "Conta Crédito", "Código Conta Crédito dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "DescricaoContaDebito", 2, "Descrição Conta Débito"),
    TokenMenu("pContabilizacao", "DescricaoContaCredito", 2, "Descrição Conta Crédito"),
    TokenMenu("pContabilizacao", "DescricaoConta", 2, "Descrição Conta"),
    TokenMenu("pContabilizacao", "NaturLcto", 2, "Natureza do Lançamento",
      "Natureza do Lançamento da Contas , sendo que poderá ser D para Débito ou C para Crédito"),
    TokenMenu("pContabilizacao", "NaturLctoCred", 2, "Natureza do Lançamento Crédito",
      "Natureza do Lançamento da Contas para Crédito"),
    TokenMenu("pContabilizacao", "NaturLctoDeb", 2, "Natureza do Lançamento Débito",
      "Natureza do Lançamento da Contas para Débito"),
    TokenMenu("pContabilizacao", "ValorLcto", 5, "Valor Lançamento", "Valor do Lançamento Contabeis"),
    TokenMenu("pContabilizacao", "ValorLctoDebito", 5, "Valor lançamento Débito", "Valor do Lançamento a Débito"),
    TokenMenu("pContabilizacao", "ValorLctoCredito", 5, "Valor lançamento Crédito", "Valor do Lançamento a Crédito"),
    TokenMenu("pContabilizacao", "CodigoHist", 1, "Código Histórico", "Código do Histórico do lançamento"),
    TokenMenu("pContabilizacao", "CodigoHistCredito", 1, "Código Histórico Crédito",
      "Código do Histórico do lançamento de Crédito"),
    TokenMenu("pContabilizacao", "CodigoHistDebito", 1, "Código Histórico Débito",
      "Código do Histórico do lançamento de Débito"),
    TokenMenu("pContabilizacao", "DescrHist", 2, "Descrição do Histórico", "Descrição do Histórico do lançamento"),
    TokenMenu("pContabilizacao", "DescrHistCredito", 2, "Descrição do Histórico Crédito"),
    TokenMenu("pContabilizacao", "DescrHistDebito", 2, "Descrição do Histórico Débito",
      "Descrição do Histórico do lançamento de Débito"),
    TokenMenu("pContabilizacao", "ClassifConta", 1, "Classificação Contábil",
      "Classificação da conta dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ClassifContaCredito", 1, "Classificação Contábil Crédito",
      "Classificação da conta contábil dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ClassifContaDebito", 1, "Classificação Contábil Débito",
      "Classificação da conta débito dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ClassifContaFormatado", 1, "Classificação Contábil - Formatado",
      "Classificação da conta dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ClassifContaCreditoFormatado", 1, "Classificação Contábil Crédito - Formatado",
      "Classificação da conta contábil dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "ClassifContaDebitoFormatado", 1, "Classificação Contábil Débito - Formatado",
      "Classificação da conta débito dos lançamentos contábeis"),
    TokenMenu("pContabilizacao", "CodigoOutEmp", 1, "Código Outra Empresa", "Código Outra Empresa do Lançamento"),
    TokenMenu("pContabilizacao", "CodigoLocalCtb", 1, "Código do Local Contábil", "Código do Local Contábil do Lançamento"),
    TokenMenu("pContabilizacao", "DescrLocalCtb", 2, "Descrição do Local Contábil"),
    TokenMenu("pContabilizacao", "NivelLctoConta", 1, "Nivel da Conta", "Nivel da Conta Contábil do Lançamento"),
    TokenMenu("pContabilizacao", "TabelaContabil", 1, "Código da Tabela Contabil", "Código da Tabela Contabil do Lançamento"),
    TokenMenu("pContabilizacao", "ClassifOrgan", 2, "Classificação do Organograma",
      "Classificação do Organograma do funcionário"),
    TokenMenu("pContabilizacao", "CodigoEvento", 1, "Código do Evento"),
    TokenMenu("pContabilizacao", "DescricaoEvento", 2, "Descrição Evento"),
    TokenMenu("pContabilizacao", "CodigoFuncionario", 1, "Código do Funcionário"),
    TokenMenu("pContabilizacao", "NomeFuncionario", 2, "Nome do Funcionário"),
    TokenMenu("pContabilizacao", "CpfFuncionario", 6, "CPF do Funcionário"),
    TokenMenu("pContabilizacao", "OrigemLancamento", 2, "Origem de Lançamento"),
    TokenMenu("pContabilizacao", "CodigoTerceiro", 1, "Código de Terceiro"),
    TokenMenu("pContabilizacao", "NomeTerceiro", 2, "Nome do Terceiro"),
    TokenMenu("pContabilizacao", "CodigoOutraEmpLcto", 1, "Código Outra Empresa Lançamento"),
    TokenMenu("pContabilizacao", "RazaoSocialOutraEmpLcto", 2, "Razão Social Outra Empresa Lançamento"),
    TokenMenu("pContabilizacao", "TipoEvento", 2, "Tipo do Evento"),
    TokenMenu("pContabilizacao", "TabelaCtbDebito", 2, "Tipo da Tabela Contábil Débito"),
    TokenMenu("pContabilizacao", "TabelaCtbCredito", 2, "Tipo da Tabela Contábil Crédito"),
    TokenMenu(kGrupoContasGerenciais, "NaturLctoCC", 2, "Natureza do Lançamento",
      "Natureza do Lançamento das contas Gerenciais, sendo que poderá ser D para Débito ou C para Crédito"),
    TokenMenu(kGrupoContasGerenciais, "CodigoCentroCusto", 1, "Código do Centro de Custo"),
    TokenMenu(kGrupoContasGerenciais, "CodigoCentroCustoDebito", 1, "Código do Centro de Custo Débito",
      "Código do Centro de Custo á Débito"),
    TokenMenu(kGrupoContasGerenciais, "CodigoCentroCustoCredito", 1, "Código do Centro de Custo Crédito",
      "Código do Centro de Custo á Crédito"),
    TokenMenu(kGrupoContasGerenciais, "ValorLctoCC", 5, "Valor do Lançamento", "Valor rateado por Centro de Custo"),
    TokenMenu(kGrupoContasGerenciais, "ValorLctoCCDebito", 5, "Valor do Lançamento Débito",
      "Valor rateado por Centro de Custo á Débito"),
    TokenMenu(kGrupoContasGerenciais, "ValorLctoCCCredito", 5, "Valor do Lançamento Crédito",
      "Valor rateado por Centro de Custo á Crédito"),
    TokenMenu(kGrupoContasGerenciais, "ClassifCentroCusto", 2, "Classificação do Centro de Custo"),
    TokenMenu(kGrupoContasGerenciais, "DescricaoCentroCustoDebito", 2, "Descrição Centro Custo Débito"),
    TokenMenu(kGrupoContasGerenciais, "DescricaoCentroCustoCredito", 2, "Descrição Centro Custo Crédito"),
    TokenMenu(kGrupoContasGerenciais, "DescricaoCentroCusto", 2, "Descrição Centro Custo"),
    TokenMenu(kGrupoContasGerenciais, "PercentualCentroCusto", 5, "Percentual Centro Custo"),
    TokenMenu(kGrupoContasGerenciais, "PercentualCentroCustoDebito", 5, "Percentual Centro Custo Débito"),
    TokenMenu(kGrupoContasGerenciais, "PercentualCentroCustoCredito", 5, "Percentual Centro Custo Crédito"),
    TokenMenu("pOutrasFuncoes", "ContadorDeLcto", 2, "Contador Sequencial de Registros",
      "Contador Sequencial de Registros, Campo auto incremento, sendo que para cada registro soma-se mais um"),
    TokenMenu("pOutrasFuncoes", "ContadorTotalLcto", 2, "Contador Total de Registros",
      "Contador Total de Registros, Indica a Quantidade Total de linhas geradas inclusive a Linha do Totalizador"),
    TokenMenu("pOutrasFuncoes", "IndicadorNivelContaContabil", 2, "Indicador do nivel conta contábil",
      "Atribui 1 para lançamentos de Debito e 2 para lançamentos de Credito."),
    TokenMenu("pOutrasFuncoes", "TextoEmBranco", 2, "Cria espaço em branco",
      "Cria espaço em branco conforme a quantidade de caracteres informados"),
    TokenMenu("pOutrasFuncoes", kTokenQuebrarLinha, 2, "Quebrar linha", "Efetua a quebra da linha"),
};

bool TipoEntre(int tipo, std::initializer_list<int> tipos) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

// The list holds caption=value pairs apart by ";", as in "Esquerda=0;Direita=1": the caption is
// for the user and the value is what belongs in the token. A value can't be ";" itself, as that
// character also separates the parts of a token. The item is returned so that the caller can chain
// a hint to it.
TnpqParamItem& ParametroLista(TnpqPowerParam& p, const char* alias, const char* legenda, const char* lista) {
  return p.AddItem(alias, legenda, {}, TnControleParam::Combo).SetNomesValores(lista).SetRequired(true);
}

}  // namespace

const std::vector<TDadosMenuPai>& GruposFormulaLayout() { return kGrupos; }
const std::vector<TDadosMenuFilho>& TokensFormulaLayout() { return kTokens; }

// The pointer leads into the constant table, which is not changed after it is built, so a caller
// may keep it without owning it.
const TDadosMenuFilho* TokenFormulaLayout(std::string_view nome) {
  for (const TDadosMenuFilho& t : kTokens)
    if (fw::IguaisSemCaixa(t.AName, nome)) return &t;
  return nullptr;
}

// The calls below fix the part numbers of a token, with the size in part 2. Type 5 goes on with
// decimals 3, symbol 4, fill 5, alignment 6 and identifier 7; types 3 and 4 with format 3,
// separator 4 and identifier 5; types 1, 2 and 6 with fill 3, alignment 4 and identifier 5. A
// parameter put in before the identifier moves the later ones, so CampoDoToken has to step over it
// or read it.
void AdicionarParametrosTipoCampo(TnpqPowerParam& p, int tipo) {
  p.AddItemEntrada("pTamanho", "Tamanho do Campo", "DICINTEIRO4").SetRequired(true);
  if (tipo == 5) {
    p.AddItem("pQtdCasaDecimal", "Quantidade de casa decimal")
        .SetRequired(true)
        .SetHint("Informar a Quantidade de casas decimal que o campo deverá retornar");
    ParametroLista(p, "pSimboloDecimal", "Simbolo Decimal", "Nenhum=~;Ponto=.;Vírgula=,")
        .SetHint("Informe o tipo de simbolo decimal para os campos Alfa Numéricos");
  }
  // Dates and competences get neither fill nor alignment; the field reader looks for a format in
  // that place instead.
  if (TipoEntre(tipo, {1, 2, 5, 6})) {
    p.AddItem(kArgumentoPreencher, "Preencher Caracter")
        .SetHint("Preencher campo até o Tamanho do campo com o caracter desejado");
    ParametroLista(p, "pAlinhamento", "Alinhar Campo", "Esquerda=0;Direita=1;Centralizado=2")
        .SetHint("Alinhar as Informações(Esquerda, Direita ou Centralizado)");
  }
  // The caption spells the year with "a", but the value has to spell it with "y", the letter
  // FormatarData knows. Choosing dd/mm/aa thus stores dd/mm/yy, which shows the sample 31/01/1900
  // as 31/01/00.
  if (tipo == 3)
    ParametroLista(p, "pFormatData", "Formatação Data",
          "dd/mm/aaaa=dd/mm/yyyy;dd/mm/aa=dd/mm/yy;d/m/aaaa=d/m/yyyy;d/m/aa=d/m/yy;aaaa/mm/dd=yyyy/mm/dd;"
          "aa/mm/dd=yy/mm/dd")
        .SetHint("Selecione qual o tipo de formatação que desejar para o campo Data");
  // The values hold only month and year letters, so the day of the sample is left out: m/yyyy
  // turns 01/01/1900 into 1/1900.
  if (tipo == 4)
    ParametroLista(p, "pFormatCompet", "Formatação Competência",
          "mm/aaaa=mm/yyyy;mm/aa=mm/yy;m/aaaa=m/yyyy;m/aa=m/yy;aaaa/mm=yyyy/mm;aa/mm=yy/mm")
        .SetHint("Selecione qual o tipo de formatação que desejar para o campo Competência");
  // Both types need this part even though the field reader skips its value, since the text
  // identifier is looked for right after it.
  if (TipoEntre(tipo, {3, 4})) ParametroLista(p, "pSimboloSeparadorData", "Simbolo Separador Data", "Nenhum='';Barra=/;Ponto=.;Traço=-");
  // The numbers 1 and 2 are those Aspas tests for single and double quotes; another number adds no
  // quotes.
  ParametroLista(p, "pIndentificadorTexto", "Identificador de Texto", "Nenhum=0;Aspas=1;Aspas Duplas=2");
  // The mask comes after the identifier, the last part CampoDoToken reads, so it moves none of the
  // parts read for the preview.
  if (tipo == 6)
    ParametroLista(p, "pMascara", "Formatação", "Com Máscara=1;Sem Máscara=0")
        .SetHint("Selecione se o campo deve vir com ou sem formatação");
  // These two are asked for every type and are not required, so an answer may be empty.
  p.AddItem("pCaracterIndicativoNull", "Converter Valor Nulo");
  p.AddItem("pSimboloPreFixoParaValorCredito", "Símbolo indicativo para valor de crédito");
}

// Works on a trimmed copy and returns strings of their own, so the result does not depend on the
// selection's buffer. " [Conta;1;5] " gives "Conta", "1" and "5". Every result has at least one
// part, even for "[]", which is why callers read part 0 without a test.
std::optional<std::vector<std::string>> PartesTokenSelecionado(std::string_view selecao) {
  const std::string texto(fw::ApararEspacos(selecao));
  const auto contar = [&](char c) { return std::count(texto.begin(), texto.end(), c); };
  // The test for an empty text has to come first, because front() needs a character to read.
  if (texto.empty() || texto.front() != '[' || contar('[') != 1 || contar(']') != 1) return std::nullopt;
  const std::size_t fecha = texto.find(']');
  // Text after the token is refused: in "[Conta;1]x" the closing bracket is at 8 while the last
  // index is 9.
  if (fecha != texto.size() - 1) return std::nullopt;
  std::vector<std::string> partes;
  std::string_view dentro(texto);
  dentro = dentro.substr(1, fecha - 1);
  for (;;) {
    const std::size_t pv = dentro.find(';');
    // The part is stored before the test for the end, so "Conta;" yields an empty second part,
    // just as Partes does, and the indexes of both splitters agree. When no ";" is left, pv is
    // npos and substr takes all the rest.
    partes.emplace_back(dentro.substr(0, pv));
    if (pv == std::string_view::npos) break;
    dentro.remove_prefix(pv + 1);
  }
  return partes;
}

// The parameters have to be added before the loop that fills them, and filled before the dialog is
// shown. With alterando set and partes empty, each parameter is set to an empty text.
std::optional<std::string> ComporTokenLayout(const TDadosMenuFilho& token, bool alterando,
                                             const std::vector<std::string>& partes) {
  TnruvFrmParamFormula dlg;
  dlg.SetFormula(token.AName);
  dlg.SetAjudaFormula(token.AHint);
  dlg.SetTipoCampo(token.ATipoCampo);
  dlg.SetEstaAlterandoFormula(alterando);
  AdicionarParametrosTipoCampo(dlg.npqPowerParam, token.ATipoCampo);
  if (alterando) {
    // Counting from 1 makes the first parameter take part 2, past the name and the type. For
    // "[ValorLcto;5;10;2]" the size gets 10, the decimals get 2, and the parameters after them
    // become empty.
    std::size_t k = 1;
    for (TnpqParamItem* item : dlg.npqPowerParam.Itens()) {
      // A separator has no value in the token, so it is passed over without moving k.
      if (item->EhSeparador()) continue;
      item->SetAsString(k + 1 < partes.size() ? partes[k + 1] : std::string());
      ++k;
    }
  }
  dlg.ConfigurarParam();
  const int resultado = dlg.ShowModal();
  // Cancelling ends only a plain choice here. An edit goes on to whatever text the dialog has
  // composed, and only an empty one makes it answer nullopt.
  if (resultado != TnruvFrmParamFormula::kMrOk && !alterando) return std::nullopt;
  if (dlg.FormulaComposta().empty()) return std::nullopt;
  return dlg.FormulaComposta();
}

}  // namespace corvane
