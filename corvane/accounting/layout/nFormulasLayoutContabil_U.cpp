#include "nFormulasLayoutContabil_U.h"

#include <algorithm>

#include "corvane/payitems/nruvFrmParamFormula_U.h"
#include "nCampoLayoutContabil_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace report;

namespace {

const std::vector<TDadosMenuPai> kGrupos = {
    {"pParametros", "Parâmetros", kDicaGrupoFormula},
    {"pEmpresa", "Empresa", kDicaGrupoFormula},
    {"pEstab", "Estabelecimento", kDicaGrupoFormula},
    {"pContabilizacao", "Contabilização", kDicaGrupoFormula},
    {kGrupoContasGerenciais, "Contas Gerenciais", kDicaGrupoFormula},
    {"pOutrasFuncoes", "Outras Funções", kDicaGrupoFormula},
};

// A token whose hint adds nothing to its caption shows its caption.
TDadosMenuFilho T(const char* grupo, const char* nome, int tipo, const char* legenda, const char* dica = "") {
  return {grupo, nome, legenda, *dica ? dica : legenda, tipo};
}

const std::vector<TDadosMenuFilho> kTokens = {
    T("pParametros", "pCodigoPerCalculo", 1, "Período de Cálculo"),
    T("pParametros", "pDataInicial", 3, "Data Inicial"),
    T("pParametros", "pDataFinal", 3, "Data Final"),
    T("pParametros", "pCompet", 4, "Competência(Mês/Ano)"),
    T("pParametros", "pDataLacto", 3, "Data Lançamento"),
    T("pParametros", "pNumeroLote", 1, "Número do Documento"),
    T("pEmpresa", "CodigoEmpresa", 1, "Código da Empresa"),
    T("pEmpresa", "CNPJEmpresa", 2, "CNPJ da Empresa"),
    T("pEmpresa", "CNPJEmpresaFormatado", 2, "CNPJ da Empresa Formatado"),
    T("pEmpresa", "RazaoSocialEmp", 2, "Razão Social da Empresa"),
    T("pEstab", "CodigoEstab", 1, "Código do Estabelecimento"),
    T("pEstab", "CNPJEstab", 2, "CNPJ do Estabelecimento"),
    T("pEstab", "CNPJEstabFormatado", 2, "CNPJ do Estabelecimento Formatado"),
    T("pEstab", "RazaoSocialEstab", 2, "Razão Social do Estabelecimento"),
    T("pContabilizacao", "Conta", 1, "Conta",
      "Código Conta, podendo ser a Conta de Débito ou Crédito conforme Natureza da Conta"),
    T("pContabilizacao", "ContaDebito", 1, "Conta Débito", "Código Conta Débito dos lançamentos contábeis"),
    T("pContabilizacao", "ContaCredito", 1, "Conta Crédito", "Código Conta Crédito dos lançamentos contábeis"),
    T("pContabilizacao", "DescricaoContaDebito", 2, "Descrição Conta Débito"),
    T("pContabilizacao", "DescricaoContaCredito", 2, "Descrição Conta Crédito"),
    T("pContabilizacao", "DescricaoConta", 2, "Descrição Conta"),
    T("pContabilizacao", "NaturLcto", 2, "Natureza do Lançamento",
      "Natureza do Lançamento da Contas , sendo que poderá ser D para Débito ou C para Crédito"),
    T("pContabilizacao", "NaturLctoCred", 2, "Natureza do Lançamento Crédito",
      "Natureza do Lançamento da Contas para Crédito"),
    T("pContabilizacao", "NaturLctoDeb", 2, "Natureza do Lançamento Débito",
      "Natureza do Lançamento da Contas para Débito"),
    T("pContabilizacao", "ValorLcto", 5, "Valor Lançamento", "Valor do Lançamento Contabeis"),
    T("pContabilizacao", "ValorLctoDebito", 5, "Valor lançamento Débito", "Valor do Lançamento a Débito"),
    T("pContabilizacao", "ValorLctoCredito", 5, "Valor lançamento Crédito", "Valor do Lançamento a Crédito"),
    T("pContabilizacao", "CodigoHist", 1, "Código Histórico", "Código do Histórico do lançamento"),
    T("pContabilizacao", "CodigoHistCredito", 1, "Código Histórico Crédito",
      "Código do Histórico do lançamento de Crédito"),
    T("pContabilizacao", "CodigoHistDebito", 1, "Código Histórico Débito",
      "Código do Histórico do lançamento de Débito"),
    T("pContabilizacao", "DescrHist", 2, "Descrição do Histórico", "Descrição do Histórico do lançamento"),
    T("pContabilizacao", "DescrHistCredito", 2, "Descrição do Histórico Crédito"),
    T("pContabilizacao", "DescrHistDebito", 2, "Descrição do Histórico Débito",
      "Descrição do Histórico do lançamento de Débito"),
    T("pContabilizacao", "ClassifConta", 1, "Classificação Contábil",
      "Classificação da conta dos lançamentos contábeis"),
    T("pContabilizacao", "ClassifContaCredito", 1, "Classificação Contábil Crédito",
      "Classificação da conta contábil dos lançamentos contábeis"),
    T("pContabilizacao", "ClassifContaDebito", 1, "Classificação Contábil Débito",
      "Classificação da conta débito dos lançamentos contábeis"),
    T("pContabilizacao", "ClassifContaFormatado", 1, "Classificação Contábil - Formatado",
      "Classificação da conta dos lançamentos contábeis"),
    T("pContabilizacao", "ClassifContaCreditoFormatado", 1, "Classificação Contábil Crédito - Formatado",
      "Classificação da conta contábil dos lançamentos contábeis"),
    T("pContabilizacao", "ClassifContaDebitoFormatado", 1, "Classificação Contábil Débito - Formatado",
      "Classificação da conta débito dos lançamentos contábeis"),
    T("pContabilizacao", "CodigoOutEmp", 1, "Código Outra Empresa", "Código Outra Empresa do Lançamento"),
    T("pContabilizacao", "CodigoLocalCtb", 1, "Código do Local Contábil", "Código do Local Contábil do Lançamento"),
    T("pContabilizacao", "DescrLocalCtb", 2, "Descrição do Local Contábil"),
    T("pContabilizacao", "NivelLctoConta", 1, "Nivel da Conta", "Nivel da Conta Contábil do Lançamento"),
    T("pContabilizacao", "TabelaContabil", 1, "Código da Tabela Contabil", "Código da Tabela Contabil do Lançamento"),
    T("pContabilizacao", "ClassifOrgan", 2, "Classificação do Organograma",
      "Classificação do Organograma do funcionário"),
    T("pContabilizacao", "CodigoEvento", 1, "Código do Evento"),
    T("pContabilizacao", "DescricaoEvento", 2, "Descrição Evento"),
    T("pContabilizacao", "CodigoFuncionario", 1, "Código do Funcionário"),
    T("pContabilizacao", "NomeFuncionario", 2, "Nome do Funcionário"),
    T("pContabilizacao", "CpfFuncionario", 6, "CPF do Funcionário"),
    T("pContabilizacao", "OrigemLancamento", 2, "Origem de Lançamento"),
    T("pContabilizacao", "CodigoTerceiro", 1, "Código de Terceiro"),
    T("pContabilizacao", "NomeTerceiro", 2, "Nome do Terceiro"),
    T("pContabilizacao", "CodigoOutraEmpLcto", 1, "Código Outra Empresa Lançamento"),
    T("pContabilizacao", "RazaoSocialOutraEmpLcto", 2, "Razão Social Outra Empresa Lançamento"),
    T("pContabilizacao", "TipoEvento", 2, "Tipo do Evento"),
    T("pContabilizacao", "TabelaCtbDebito", 2, "Tipo da Tabela Contábil Débito"),
    T("pContabilizacao", "TabelaCtbCredito", 2, "Tipo da Tabela Contábil Crédito"),
    T(kGrupoContasGerenciais, "NaturLctoCC", 2, "Natureza do Lançamento",
      "Natureza do Lançamento das contas Gerenciais, sendo que poderá ser D para Débito ou C para Crédito"),
    T(kGrupoContasGerenciais, "CodigoCentroCusto", 1, "Código do Centro de Custo"),
    T(kGrupoContasGerenciais, "CodigoCentroCustoDebito", 1, "Código do Centro de Custo Débito",
      "Código do Centro de Custo á Débito"),
    T(kGrupoContasGerenciais, "CodigoCentroCustoCredito", 1, "Código do Centro de Custo Crédito",
      "Código do Centro de Custo á Crédito"),
    T(kGrupoContasGerenciais, "ValorLctoCC", 5, "Valor do Lançamento", "Valor rateado por Centro de Custo"),
    T(kGrupoContasGerenciais, "ValorLctoCCDebito", 5, "Valor do Lançamento Débito",
      "Valor rateado por Centro de Custo á Débito"),
    T(kGrupoContasGerenciais, "ValorLctoCCCredito", 5, "Valor do Lançamento Crédito",
      "Valor rateado por Centro de Custo á Crédito"),
    T(kGrupoContasGerenciais, "ClassifCentroCusto", 2, "Classificação do Centro de Custo"),
    T(kGrupoContasGerenciais, "DescricaoCentroCustoDebito", 2, "Descrição Centro Custo Débito"),
    T(kGrupoContasGerenciais, "DescricaoCentroCustoCredito", 2, "Descrição Centro Custo Crédito"),
    T(kGrupoContasGerenciais, "DescricaoCentroCusto", 2, "Descrição Centro Custo"),
    T(kGrupoContasGerenciais, "PercentualCentroCusto", 5, "Percentual Centro Custo"),
    T(kGrupoContasGerenciais, "PercentualCentroCustoDebito", 5, "Percentual Centro Custo Débito"),
    T(kGrupoContasGerenciais, "PercentualCentroCustoCredito", 5, "Percentual Centro Custo Crédito"),
    T("pOutrasFuncoes", "ContadorDeLcto", 2, "Contador Sequencial de Registros",
      "Contador Sequencial de Registros, Campo auto incremento, sendo que para cada registro soma-se mais um"),
    T("pOutrasFuncoes", "ContadorTotalLcto", 2, "Contador Total de Registros",
      "Contador Total de Registros, Indica a Quantidade Total de linhas geradas inclusive a Linha do Totalizador"),
    T("pOutrasFuncoes", "IndicadorNivelContaContabil", 2, "Indicador do nivel conta contábil",
      "Atribui 1 para lançamentos de Debito e 2 para lançamentos de Credito."),
    T("pOutrasFuncoes", "TextoEmBranco", 2, "Cria espaço em branco",
      "Cria espaço em branco conforme a quantidade de caracteres informados"),
    T("pOutrasFuncoes", kTokenQuebrarLinha, 2, "Quebrar linha", "Efetua a quebra da linha"),
};

bool Tipo(int tipo, std::initializer_list<int> tipos) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

TnpqParamItem& Lista(TnpqPowerParam& p, const char* alias, const char* legenda, const char* lista) {
  return p.AddItem(alias, legenda, {}, TnControleParam::Combo).SetNomesValores(lista).SetRequired(true);
}

}  // namespace

const std::vector<TDadosMenuPai>& GruposFormulaLayout() { return kGrupos; }
const std::vector<TDadosMenuFilho>& TokensFormulaLayout() { return kTokens; }

const TDadosMenuFilho* TokenFormulaLayout(std::string_view nome) {
  for (const TDadosMenuFilho& t : kTokens)
    if (fw::IguaisSemCaixa(t.AName, nome)) return &t;
  return nullptr;
}

void AdicionarParametrosTipoCampo(TnpqPowerParam& p, int tipo) {
  p.AddItemEntrada("pTamanho", "Tamanho do Campo", "DICINTEIRO4").SetRequired(true);
  if (tipo == 5) {
    p.AddItemEntrada("pQtdCasaDecimal", "Quantidade de casa decimal", "DICINTEIRO2")
        .SetRequired(true)
        .SetHint("Informar a Quantidade de casas decimal que o campo deverá retornar");
    Lista(p, "pSimboloDecimal", "Simbolo Decimal", "Nenhum=~;Ponto=.;Vírgula=,")
        .SetHint("Informe o tipo de simbolo decimal para os campos Alfa Numéricos");
  }
  if (Tipo(tipo, {1, 2, 5, 6})) {
    p.AddItem(kArgumentoPreencher, "Preencher Caracter")
        .SetHint("Preencher campo até o Tamanho do campo com o caracter desejado");
    Lista(p, "pAlinhamento", "Alinhar Campo", "Esquerda=0;Direita=1;Centralizado=2")
        .SetHint("Alinhar as Informações(Esquerda, Direita ou Centralizado)");
  }
  if (tipo == 3)
    Lista(p, "pFormatData", "Formatação Data",
          "dd/mm/aaaa=dd/mm/yyyy;dd/mm/aa=dd/mm/yy;d/m/aaaa=d/m/yyyy;d/m/aa=d/m/yy;aaaa/mm/dd=yyyy/mm/dd;"
          "aa/mm/dd=yy/mm/dd")
        .SetHint("Selecione qual o tipo de formatação que desejar para o campo Data");
  if (tipo == 4)
    Lista(p, "pFormatCompet", "Formatação Competência",
          "mm/aaaa=mm/yyyy;mm/aa=mm/yy;m/aaaa=m/yyyy;m/aa=m/yy;aaaa/mm=yyyy/mm;aa/mm=yy/mm")
        .SetHint("Selecione qual o tipo de formatação que desejar para o campo Competência");
  if (Tipo(tipo, {3, 4})) Lista(p, "pSimboloSeparadorData", "Simbolo Separador Data", "Nenhum='';Barra=/;Ponto=.;Traço=-");
  Lista(p, "pIndentificadorTexto", "Identificador de Texto", "Nenhum=0;Aspas=1;Aspas Duplas=2");
  if (tipo == 6)
    Lista(p, "pMascara", "Formatação", "Com Máscara=1;Sem Máscara=0")
        .SetHint("Selecione se o campo deve vir com ou sem formatação");
  p.AddItem("pCaracterIndicativoNull", "Converter Valor Nulo");
  p.AddItem("pSimboloPreFixoParaValorCredito", "Símbolo indicativo para valor de crédito");
}

std::optional<std::vector<std::string>> PartesTokenSelecionado(std::string_view selecao) {
  const std::string texto(fw::ApararEspacos(selecao));
  const auto contar = [&](char c) { return std::count(texto.begin(), texto.end(), c); };
  if (texto.empty() || texto.front() != '[' || contar('[') != 1 || contar(']') != 1) return std::nullopt;
  const std::size_t fecha = texto.find(']');
  if (fecha != texto.size() - 1) return std::nullopt;
  std::vector<std::string> partes;
  std::string_view dentro(texto);
  dentro = dentro.substr(1, fecha - 1);
  for (;;) {
    const std::size_t pv = dentro.find(';');
    partes.emplace_back(dentro.substr(0, pv));
    if (pv == std::string_view::npos) break;
    dentro.remove_prefix(pv + 1);
  }
  return partes;
}

std::optional<std::string> ComporTokenLayout(const TDadosMenuFilho& token, bool alterando,
                                             const std::vector<std::string>& partes) {
  TnruvFrmParamFormula dlg;
  dlg.SetFormula(token.AName);
  dlg.SetAjudaFormula(token.AHint);
  dlg.SetTipoCampo(token.ATipoCampo);
  dlg.SetEstaAlterandoFormula(alterando);
  AdicionarParametrosTipoCampo(dlg.npqPowerParam, token.ATipoCampo);
  if (alterando) {
    std::size_t k = 1;
    for (TnpqParamItem* item : dlg.npqPowerParam.Itens()) {
      if (item->EhSeparador()) continue;
      item->SetAsString(k + 1 < partes.size() ? partes[k + 1] : std::string());
      ++k;
    }
  }
  dlg.ConfigurarParam();
  const int resultado = dlg.ShowModal();
  if (resultado != TnruvFrmParamFormula::kMrOk && !alterando) return std::nullopt;
  if (dlg.FormulaComposta().empty()) return std::nullopt;
  return dlg.FormulaComposta();
}

}  // namespace corvane
