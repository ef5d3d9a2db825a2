/*
 * Builds a report screen whose shape is data: a table of field lists, keyed by dataset name,
 * drives the datasets, their labels, formats, hidden columns and footer sums. The setup steps
 * depend on their order, because the grid setup reads back the fields and display formats that the
 * dataset setup left behind. A run turns the panel's text into a period of one whole month and
 * passes it to the statements in turn. Cell colours and totals are worked out from the current
 * rows whenever they are asked for, so no run has to refresh them. A comparative dataset is
 * recognised solely by having the difference field.
 */
#include "nRuvDPEFDReinfDemonstrativoCloud_U.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "nProcessosReinf_U.h"
#include "nRuvEFDReinfDemonstrativoCloudFactory_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosDemonstrativoReinfFiscal = [] {
  TnFatosClasse f = FatosAreaTrabalhoReinf(menu::kDemonstrativosReinf, kCaptionDemonstrativoReinf, kModuloFiscal);
  // Both entries use 10, so the screen sits at the same place in its menu group whichever module
  // shows it.
  f.ordem = 10;
  return f;
}();
// The payroll's entry takes the fiscal one's right.
constexpr TnFatosClasse kFatosDemonstrativoReinfFolha = [] {
  // The last argument names the class whose right this entry shares; it has to stay equal to the
  // screen's class name, or the two entries would stop answering to one right.
  TnFatosClasse f = FatosAreaTrabalhoReinf(menu::kDemonstrativosReinf, kCaptionDemonstrativoReinf, kModuloFolha,
                                           "TnRuvDPEFDReinfDemonstrativoCloud");
  f.ordem = 10;
  return f;
}();

// ---------------------------------------------------------------- the datasets

struct TnCampoDemonstrativo {
  // Also the key by which the grid, the colouring and the statements' output reach the field, so a
  // rename here has to be followed wherever the name is written as text.
  const char* nome;
  TnTipoCampo tipo;
  // Length of a String field; the entries of other types in the tables below pass 0.
  int tamanho;
  const char* legenda;  // nullptr: the field shows its name
};
constexpr TnTipoCampo kTransacao = TnTipoCampo::LargeInt;
constexpr TnTipoCampo kTexto = TnTipoCampo::String;
// The type decides more than storage: Float fields get the amount format and a footer sum, while
// LargeInt ones get neither, which keeps transaction codes from being added up.
constexpr TnTipoCampo kValor = TnTipoCampo::Float;

using TnCamposDemonstrativo = std::vector<TnCampoDemonstrativo>;

// Appends the parts in the order given, and that order becomes the field order of the dataset.
// Names are not compared, so two parts holding the same field would yield it twice.
TnCamposDemonstrativo JuntarCamposDemonstrativo(std::initializer_list<TnCamposDemonstrativo> partes) {
  TnCamposDemonstrativo r;
  for (const TnCamposDemonstrativo& p : partes) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// The columns the datasets share.
const TnCampoDemonstrativo kCnpjPrestador{"CNPJPRESTADOR", kTexto, 20, "CNPJ Prestador de Serviços"};
const TnCampoDemonstrativo kCnpjEstab{"CNPJESTAB", kTexto, 20, "CNPJ Estabelecimento"};
const TnCampoDemonstrativo kCnpjAssociacao{"CNPJASSOCIACAO", kTexto, 20, "CNPJ Associação Desportiva"};
const TnCampoDemonstrativo kCodReceita{"CODRECEITA", kTexto, 20, "Código Receita"};
// The 4000 series calls its rectification flag INDRETIF, while Gerado calls it RETIFICAO; both
// names have to be known to EhFlagRetificacao to be shown alike.
const TnCampoDemonstrativo kIndRetif{"INDRETIF", kTexto, 1, "Retificação"};
const TnCampoDemonstrativo kNatRend{"NATREND", kTexto, 300, "Natureza Rendimento"};
const TnCampoDemonstrativo kVlrIR{"VLRIR", kValor, 0, "Valor do IRRF"};
const TnCampoDemonstrativo kVlrNIR{"VLRNIR", kValor, 0, "Valor do IRRF Exig.Suspensa"};
const TnCampoDemonstrativo kVlrDepIR{"VLRDEPIR", kValor, 0, "Valor do IRRF Dep. Judicial"};
const TnCampoDemonstrativo kTransacaoDemonstrativo{"CODIGOTRANSACAO", kTransacao, 0, "Transação"};

// The short pair of amounts: the generated grids of 2050 and 2055 carry the seven of kRural, but
// their comparative and consolidated grids carry just these two.
const TnCamposDemonstrativo kPrevExig = {
    {"VLRCONTRPREV", kValor, 0, "Valor Contr. Previdenciária"},
    {"VLRCONTRPREVEXIG", kValor, 0, "Valor Contr. Previdenciária Exigibilidade Suspensa"}};
const TnCamposDemonstrativo kPrestados = {
    {"BCRETENCAO", kValor, 0, "BC Retenção"},
    {"VLRCONTRPREV", kValor, 0, "Valor Contr. Previdenciária"},
    {"VLRCONTRPREVADIC", kValor, 0, "Valor Contr. Previdenciária Adicional"},
    {"VLRCONTRPREVSUSP", kValor, 0, "Valor Contr. Previdenciária Susp."},
    {"VLRCONTRPREVADICSUSP", kValor, 0, "Valor Contr. Previdenciária Adicional Susp."}};
const TnCamposDemonstrativo kAssociacao = {{"VLRBRUTO", kValor, 0, "Valor Bruto"},
                                           {"VLRRETENCAO", kValor, 0, "Valor Retenção"},
                                           {"VLRRETENCAOSUSP", kValor, 0, "Valor Retenção Suspensa"}};
const TnCamposDemonstrativo kRural = {
    {"RECEITABRUTA", kValor, 0, "Receita Bruta"},
    {"VLRCONTRPREV", kValor, 0, "Valor Contr. Previdenciária"},
    {"VLRCONTRGILRAT", kValor, 0, "Valor Contr. GILRAT"},
    {"VLRCONTRSENAR", kValor, 0, "Valor Contr. SENAR"},
    {"VLRCONTRPREVEXIGSUSP", kValor, 0, "Valor Contr. Previd. Exig. Suspensa"},
    {"VLRCONTRGILRATEXIGSUSP", kValor, 0, "Valor Contr. GILRAT Exig. Suspensa"},
    {"VLRCONTRSENAREXIGSUSP", kValor, 0, "Valor Contr. SENAR Exig. Suspensa"}};
// Copies the shared columns above when it is initialised, so it has to stay below them. The 4010
// list does not use it, because its suspended and deposited amounts have names of their own.
const TnCamposDemonstrativo kBaseIR = {{"VLRBASEIR", kValor, 0, "Base de Calculo"}, kVlrIR, kVlrNIR, kVlrDepIR};

// The length is a parameter because one consolidated dataset needs a shorter receipt than the
// default 50.
TnCampoDemonstrativo ReciboDemonstrativo(int tamanho = 50) { return {"NUMERORECIBO", kTexto, tamanho, "Nº Recibo"}; }

// Generated values: the transaction, the identification, the flag, the values.
TnCamposDemonstrativo Gerado(const TnCampoDemonstrativo& identificacao, const TnCamposDemonstrativo& valores) {
  // Three leading fields and then the amounts: with the five of kPrestados, cdsGeradosTavirel2020
  // ends up with eight fields. Lists that need another flag name or another order are written out
  // in the table instead.
  return JuntarCamposDemonstrativo(
      {{kTransacaoDemonstrativo, identificacao, {"RETIFICAO", kTexto, 1, "Retificação"}}, valores});
}
// Comparative: the transaction and the difference flag (hidden), the side
// of the row, the identification, the values and the receipt.
TnCamposDemonstrativo Comparativo(const TnCamposDemonstrativo& identificacao, const TnCamposDemonstrativo& valores) {
  // The two null captions mark fields that ConfigurarCxGrid hides. For cdsComparativo2060 the
  // parts add up to 3 + 2 + 2 + 1 = 8 fields, of which six stay visible.
  return JuntarCamposDemonstrativo({{{"CODIGOTRANSACAO", kTransacao, 0, nullptr},
                                     {"TEMDIFERENCA", TnTipoCampo::Boolean, 0, nullptr},
                                     {"AMBIENTE", TnTipoCampo::SmallInt, 0, "Ambiente"}},
                                    identificacao,
                                    valores,
                                    {ReciboDemonstrativo()}});
}
// The transaction field proper is hidden in the comparative grids, so this text column is where a
// visible row can show a code or a transaction.
const TnCampoDemonstrativo kCodReceitaTran{"CODRECEITATRAN", kTexto, 20, "Código Receita / Transação"};

const std::map<std::string_view, TnCamposDemonstrativo>& CamposDemonstrativos() {
  // Built once, on the first call, and kept for the life of the program. The keys are views of
  // string literals, so they never dangle. Each name listed by DataSetsDemonstrativoReinf needs an
  // entry here, because AntesConfigurar looks it up with at(), which throws std::out_of_range for
  // a missing one.
  static const std::map<std::string_view, TnCamposDemonstrativo> campos = {
      {"cdsGeradosTavirel2010",
       Gerado(kCnpjPrestador, {{"BCRETENCAO", kValor, 0, "BC Retenção"},
                               {"VLRCONTRPREV", kValor, 0, "Valor Contr. Previdenciária"},
                               {"VLRCONTRPREVADIC", kValor, 0, "Valor Contr. Previdenciária Adicional"},
                               {"VLRSUSPENSOPROC", kValor, 0, "Valor Suspenso Processo"}})},
      {"cdsComparativo2010",
       Comparativo({kCnpjPrestador, kCodReceitaTran},
                   JuntarCamposDemonstrativo({{{"BCRETENCAO", kValor, 0, "BC Retenção"}}, kPrevExig}))},
      {"cdsConsolidados2010",
       JuntarCamposDemonstrativo(
           {{kCnpjPrestador, kCodReceita, {"BCRETENCAO", kValor, 0, "BC Retenção"}}, kPrevExig, {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2020", Gerado(kCnpjPrestador, kPrestados)},
      {"cdsComparativo2020", Comparativo({kCnpjPrestador}, kPrestados)},
      {"cdsConsolidados2020", JuntarCamposDemonstrativo({{kCnpjPrestador}, kPrestados, {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2030",
       JuntarCamposDemonstrativo(
           {Gerado({"CNPJORIGEMREC", kTexto, 20, "CNPJ Origem Recurso"}, kAssociacao), {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2040", Gerado(kCnpjAssociacao, kAssociacao)},
      {"cdsComparativo2040", Comparativo({kCnpjAssociacao, kCodReceitaTran}, kAssociacao)},
      {"cdsConsolidados2040", JuntarCamposDemonstrativo({{kCodReceita}, kAssociacao, {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2050", Gerado(kCnpjEstab, kRural)},
      {"cdsComparativo2050", Comparativo({kCnpjEstab, kCodReceitaTran}, kPrevExig)},
      {"cdsConsolidados2050", JuntarCamposDemonstrativo({{kCodReceita}, kPrevExig, {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2055", Gerado(kCnpjEstab, kRural)},
      {"cdsComparativo2055", Comparativo({kCnpjEstab, kCodReceitaTran}, kPrevExig)},
      {"cdsConsolidados2055", JuntarCamposDemonstrativo({{kCodReceita}, kPrevExig, {ReciboDemonstrativo()}})},
      {"cdsGeradosTavirel2060",
       Gerado(kCnpjEstab, {{"RECEITABRUTA", kValor, 0, "Receita Bruta"},
                           {"VLRCONTRPREV", kValor, 0, "Valor Contr. Previdenciária"},
                           {"VLRCONTRPREVEXIGSUSP", kValor, 0, "Valor Contr. Previd. Exig. Suspensa"}})},
      {"cdsComparativo2060", Comparativo({kCnpjEstab, kCodReceitaTran}, kPrevExig)},
      // This one's receipt is a text of 20.
      {"cdsConsolidados2060", JuntarCamposDemonstrativo({{kCodReceita}, kPrevExig, {ReciboDemonstrativo(20)}})},
      {"cdsGeradosTavirel4010",
       {kTransacaoDemonstrativo,
        kIndRetif,
        {"CPFBENEF", kTexto, 20, "CPF Beneficiário"},
        kNatRend,
        {"VLRRENDBRUTO", kValor, 0, "Rendimento Bruto"},
        {"VLRRENDTRIB", kValor, 0, "Base de Cálculo"},
        kVlrIR,
        {"VLRNRETIDO", kValor, 0, "Valor do IRRF Exig.Suspensa"},
        {"VLRDEPJUD", kValor, 0, "Valor do IRRF Dep. Judicial"}}},
      {"cdsGeradosTavirel4020",
       {kTransacaoDemonstrativo,
        {"CNPJBENEF", kTexto, 20, "CNPJ do Beneficiário"},
        kIndRetif,
        kNatRend,
        {"VLRBRUTO", kValor, 0, "Rendimento Bruto"},
        {"VLRBASEIR", kValor, 0, "BC IRRF"},
        kVlrIR,
        kVlrNIR,
        kVlrDepIR,
        {"VLRBASEAGREG", kValor, 0, "BC Agregado"},
        {"VLRAGREG", kValor, 0, "Valor Agregado"},
        {"VLRBASECSLL", kValor, 0, "BC CSLL"},
        {"VLRCSLL", kValor, 0, "Valor CSLL"},
        {"VLRNCSLL", kValor, 0, "Valor CSLL Exig.Suspensa"},
        {"VLRDEPCSLL", kValor, 0, "Valor CSLL Dep. Judicial"},
        {"VLRBASECOFINS", kValor, 0, "BC Cofins"},
        {"VLRCOFINS", kValor, 0, "Valor COFINS"},
        {"VLRNCOFINS", kValor, 0, "Valor COFINS Exig.Suspensa"},
        {"VLRDEPCOFINS", kValor, 0, "Valor COFINS Dep. Judicial"},
        {"VLRBASEPP", kValor, 0, "BC Pis"},
        {"VLRPP", kValor, 0, "Valor PIS"},
        {"VLRNPP", kValor, 0, "Valor PIS Exig.Suspensa"},
        {"VLRDEPPP", kValor, 0, "Valor PIS Dep. Judicial"}}},
      {"cdsGeradosTavirel4040",
       JuntarCamposDemonstrativo(
           {{kTransacaoDemonstrativo, kIndRetif, kNatRend, {"VLRLIQ", kValor, 0, "Valor Líquido do Pagto"}}, kBaseIR})},
      {"cdsGeradosTavirel4080",
       JuntarCamposDemonstrativo({{kTransacaoDemonstrativo,
                                   {"CNPJFONT", kTexto, 20, "CNPJ da Fonte Pagadora"},
                                   kIndRetif,
                                   kNatRend,
                                   {"VLRBRUTO", kValor, 0, "Rendimento Bruto"}},
                                  kBaseIR})},
      {"cdsConsolidados9015",
       {{"CODIGORECEITA", kTexto, 50, "Código Receita"},
        {"TIPOAPURACAO", kTexto, 20, "Tipo de Apuração"},
        {"VLRDCTF", kValor, 0, "Valor do Imposto"},
        {"VLRSUSPDCTF", kValor, 0, "Valor do Imposto com Exigibilidade Suspensa"},
        {"NRRECARQBASE", kTexto, 100, "Nº Recibo"}}},
  };
  return campos;
}

constexpr const char* kMsgCompetenciaDemonstrativoReinf = "Informe uma competência válida!";
// Has to equal the name that Comparativo gives the flag. With a mismatch FindField would return
// null, the hidden columns would appear and no row would turn red, all without an error.
constexpr const char* kCampoDiferenca = "TEMDIFERENCA";
constexpr const char* kCorDiferenca = "red";

// Compares without regard to case and accepts both spellings, so a dataset may use either one and
// still get the Sim/Não treatment.
bool EhFlagRetificacao(std::string_view campo) {
  return IguaisSemCaixa(campo, "RETIFICAO") || IguaisSemCaixa(campo, "INDRETIF");
}

// The captions of the stored values of a dictionary entry ("1" -> "Sim").
std::map<std::string, std::string> NomesDaEntrada(std::string_view entrada) {
  std::map<std::string, std::string> nomes;
  // Keyed by the stored value; if an entry held the same value twice, the later caption would
  // replace the earlier one.
  for (const TnNomeValor& v : TnDicionario::Instancia()->Entrada(entrada).nomesValores.Itens()) nomes[v.valor] = v.legenda;
  return nomes;
}

}  // namespace

// ---------------------------------------------------------------- menu

void TnRuvDPEFDReinfDemonstrativoCloud::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                        const TnModulos& rodando) {
  // Passes both sets of facts and lets the running modules choose: with payroll alone a single
  // entry comes out, its action name ending in Folha; with both modules there are two, fiscal
  // first.
  AdicionarActionsAreaTrabalhoReinf<TnRuvDPEFDReinfDemonstrativoCloud>(
      lista, kFatosDemonstrativoReinfFiscal, kFatosDemonstrativoReinfFolha, executar, rodando);
}

// ---------------------------------------------------------------- panel and grids

TnRuvDPEFDReinfDemonstrativoCloud::TnRuvDPEFDReinfDemonstrativoCloud() : cartoes_(this) {}
TnRuvDPEFDReinfDemonstrativoCloud::~TnRuvDPEFDReinfDemonstrativoCloud() = default;

void TnRuvDPEFDReinfDemonstrativoCloud::DataModuleCreate() {
  // The comparative rows' side and the rectification flags show their names.
  cartoes_.AdicionarColunaBadge({.campo = "AMBIENTE", .cores = {}, .textos = {{"1", "Tavirel"}, {"2", "Reinf"}},
                                 .entrada = {}});
  // One badge for each spelling of the flag, both reading their captions from the same dictionary
  // entry. The datasets keep the stored 0 or 1; the badge only changes what is shown.
  for (const char* flag : {"RETIFICAO", "INDRETIF"})
    cartoes_.AdicionarColunaBadge({.campo = flag, .cores = {}, .textos = NomesDaEntrada("DICSIMNAO"),
                                   .entrada = "DICSIMNAO"});
  TnDMPowerParamcxGrid::DataModuleCreate();
}

void TnRuvDPEFDReinfDemonstrativoCloud::CriarParametros() {
  // The base goes first so that this screen's separator and items are added to the panel it has
  // prepared.
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kPainelDemonstrativoReinf);
  // Both items are required. The month control is a convenience of the panel, not a guarantee
  // about the text, which is why CriarConfiguracao parses the value again.
  p.AddItemEntrada("pCompetencia", "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  p.AddItemEntrada("pCodigoEmpresa", "", "CODIGOEMPRESA").SetRequired(true);
}

// Chooses by field type first and by name second, and leaves every other field as it was. It only
// touches field objects, so the fields have to be added before the call.
void TnRuvDPEFDReinfDemonstrativoCloud::ConfigurarDicionario(TnClientDataSet& ds) {
  const TnEntradaDef& valor = TnDicionario::Instancia()->Entrada("DICVALOR");
  const TnEntradaDef& simNao = TnDicionario::Instancia()->Entrada("DICSIMNAO");
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TnField& f = ds.Fields(i);
    if (f.DataType() == TnTipoCampo::Float) {
      // ConfigurarCxGrid later copies this format to the grid column, so an amount such as 1000 is
      // shown under the dictionary's mask, #,##0.00.
      f.DisplayFormat = valor.displayFormat;
    } else if (EhFlagRetificacao(f.Nome())) {
      // Each flag field gets a definition of its own, held by shared_ptr, so the definition
      // outlives this function together with the field.
      auto def = std::make_shared<TnFieldDefinicao>(f.Nome());
      AplicarEntrada(*def, simNao);
      f.Definicao = def;
    }
  }
}

void TnRuvDPEFDReinfDemonstrativoCloud::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // The list gives the order of the tabs, and thereby the order of the grids on screen; the table
  // of fields gives only the columns of each one.
  for (const TnDataSetDemonstrativoReinf& d : DataSetsDemonstrativoReinf()) {
    TnClientDataSet& ds = AddTab(std::string(d.nome), std::string(d.legenda));
    for (const TnCampoDemonstrativo& c : CamposDemonstrativos().at(d.nome)) {
      TnField& f = ds.AdicionarCampo(c.nome, TnDefTipo{c.tipo, c.tamanho});
      // Without a caption the label is left alone, and the field shows its own name.
      if (c.legenda) f.DisplayLabel = c.legenda;
    }
    ConfigurarDicionario(ds);
    // Fields and dictionary settings come first, because creating the dataset fixes its structure
    // from the fields defined so far. Afterwards it is open and empty, ready for rows even before
    // a first run.
    ds.CreateDataSet();
    // The rows are report output that is never sent back as edits, so no change log is kept for
    // them.
    ds.SetnLogChanges(false);
  }
}

void TnRuvDPEFDReinfDemonstrativoCloud::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  for (const TnDataSetDemonstrativoReinf& d : DataSetsDemonstrativoReinf()) {
    const std::string grade(d.nome);
    const TnClientDataSet& ds = Tab(grade);
    // An empty list of exceptions makes every column of the grid read-only.
    SomenteLeituraExceto(grade, {});
    std::vector<std::string> valores;
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const TnField& f = ds.Fields(i);
      Coluna(grade, f.Nome()).formato = f.DisplayFormat;
      // Collects the amounts by type, so a Float field added to the table gets its footer sum with
      // no change here.
      if (f.DataType() == TnTipoCampo::Float) valores.push_back(f.Nome());
    }
    // The comparative grids hide the transaction and the difference flag.
    if (ds.FindField(kCampoDiferenca)) {
      // Both fields stay in the dataset, where the colouring still reads the flag; only their
      // columns disappear. The generated grids lack the flag, so their transaction column stays
      // visible.
      DefinirVisivel(grade, "CODIGOTRANSACAO", false);
      DefinirVisivel(grade, kCampoDiferenca, false);
    }
    // The first use of a grid's name creates its entry in totais_, which is what TotaisGrade
    // searches later. Before this step has run, that method finds nothing and reports no totals.
    totais_[grade].CriarColunasSomatoriasNoRodapeParaFieldsNumericos(valores);
  }
}

// Looks at the row's flag and not at the cell's own value, so each cell of a differing row gets
// the same colour. Red then replaces whatever colour the base chose.
std::string TnRuvDPEFDReinfDemonstrativoCloud::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  std::string cor = TnDMPowerParamcxGrid::CorDaCelula(grade, linha, campo);
  const TnClientDataSet& ds = Tab(grade);
  const TnField* diferenca = ds.FindField(kCampoDiferenca);
  if (diferenca == nullptr) return cor;
  const TnValor v = ds.Valor(linha, diferenca->Indice());
  // A null flag counts as no difference; the null test has to come before the conversion to
  // boolean.
  return !v.EhNulo() && v.ComoBoolean() ? kCorDiferenca : cor;
}

std::optional<TnTotaisGrade> TnRuvDPEFDReinfDemonstrativoCloud::TotaisGrade(std::string_view grade) const {
  // The map compares with std::less<>, so the view is looked up without building a string. An
  // unknown grid and one without summed columns give the same empty result.
  const auto g = totais_.find(grade);
  if (g == totais_.end() || !g->second.TemTotais()) return std::nullopt;
  return g->second.Totais(Tab(grade));
}

// ---------------------------------------------------------------- run

void TnRuvDPEFDReinfDemonstrativoCloud::Executar() {
  // The base has to go first: it empties the grids, and after the statements it would wipe the
  // rows they had just written.
  TnDMPowerParamcxGrid::Executar();
  GerarDemonstrativos();
}

TnEFDReinfDemonstrativoConfig TnRuvDPEFDReinfDemonstrativoCloud::CriarConfiguracao(TnFraProgresso* progresso) const {
  // "03/2025", or any day of the month.
  const std::string texto(ApararEspacos(GetControlValues("pCompetencia")));
  std::optional<TnData> lida = TnData::LerMesAno(texto);
  // The month form is tried first and a full date second. Both "03/2025" and "15/03/2025" end as
  // the period from 01/03/2025 to 31/03/2025, since the day is dropped when the month's limits are
  // taken.
  if (!lida) lida = TnData::Ler(texto);
  // The exception carries the parameter's name, which ties the message to that item of the panel.
  // An empty text that neither reader accepts ends here too.
  if (!lida) throw EnParam("pCompetencia", kMsgCompetenciaDemonstrativoReinf);
  const TnData competencia = *lida;
  TnEFDReinfDemonstrativoConfig config;
  config.FCodigoEmpresa = InteiroDeTextoOuZero(GetControlValues("pCodigoEmpresa"));
  config.FDataInicial = competencia.InicioDoMes();
  config.FDataFinal = competencia.FimDoMes();
  // Stored as a plain pointer and not owned: the frame has to outlive every use of the
  // configuration.
  config.FProgresso = progresso;
  return config;
}

// Every statement runs in order; a failure hides the progress and frees
// the statements on its way to the host, the grids filled so far kept.
void TnRuvDPEFDReinfDemonstrativoCloud::GerarDemonstrativos() {
  std::vector<std::unique_ptr<TnEFDReinfDemonstrativoEvento>> demonstrativos = CriarDemonstrativosCloud(*this);
  TnFraProgresso progresso;
  // Reading the panel before the loop means an invalid competence throws before any statement has
  // written a row. The frame is declared ahead of the configuration, so it is still alive while
  // the statements use the pointer.
  const TnEFDReinfDemonstrativoConfig config = CriarConfiguracao(&progresso);
  try {
    for (const auto& d : demonstrativos) d->Executar(config);
  } catch (...) {
    progresso.Fechar();
    // Rethrows the same exception object, so its type and message reach the host unchanged.
    throw;
  }
  progresso.Fechar();
}

}  // namespace ostrel

namespace nRuvDPEFDReinfDemonstrativoCloud_U {
namespace {
// One registration serves both menu entries, as they name the same class; it carries the fiscal
// facts.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDPEFDReinfDemonstrativoCloud>(ostrel::kFatosDemonstrativoReinfFiscal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfDemonstrativoCloud_U
