/*
 * Lists intermittent contracts and supplies the SQL, captions and row colour that other listings
 * of the same contracts can share. The free functions hold the common parts, and the class adds
 * its ordering, its indexes and the selection by company or dismissal date. Opening goes from
 * TextoSQL to the field setup in ConfigurarTabela and DepoisConfigurar, and CorDaLinha then
 * answers for the loaded rows. The unit constant at the end registers the class with the
 * framework.
 */
#include "nRuvDCFuncContratoIntermitente_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/rules/nSituacaoFuncionario_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncContratoIntermitente{.categoria = menu::kConsultaIntermitente,
                                                       .caption = "Contratos de Empregados - Intermitentes",
                                                       .direito = TnDireitoClasse::NaoControlado,
                                                       .tipoObjeto = kTipoClasseConsulta,
                                                       .tabela = "FUNCCONTRATO",
                                                       .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR"};
// Same table and key as the facts above, under another menu category and caption; GerarPrincAction
// chooses between the two by the running modules.
constexpr TnFatosClasse kFatosFuncContratoIntermitenteProdutos{.categoria = menu::kConsultaFolhaConfiguracoes,
                                                               .caption = "Contratos de Empregados",
                                                               .direito = TnDireitoClasse::NaoControlado,
                                                               .modulo = 0,
                                                               .tipoObjeto = kTipoClasseConsulta,
                                                               .tabela = "FUNCCONTRATO",
                                                               .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR"};

// The list neither starts nor ends with a comma. A caller that adds columns brings its own: a
// trailing one in colunasAntes, a leading one in colunasDepois.
constexpr const char* kColunasContratoIntermitente =
    "FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FC.CODIGOFUNCPESSOA, FP.NOMEFUNC, FC.DATAADM, FC.DATADEM, FC.CHAPEIRA, "
    "FP.CPFFUNC, FP.PISFUNC, FC.CODIGOTIPOCONTR, FC.FORMACALCULO, FP.ENDERELETR, FC.CODIGOEMPCONTRATAAPRENDIZ, "
    "FC.EMPCONTRATAPRENDIZ, FC.CODIGOCURSOFORM";

// Columns of the listing without an entry here, such as CHAPEIRA or FORMACALCULO, keep the caption
// they already have.
constexpr std::pair<const char*, const char*> kRotulosContratoIntermitente[] = {
    {"CODIGOESTAB", "Estabelecimento"},
    {"CODIGOFUNCCONTR", "Contrato do Empregado"},
    {"CODIGOFUNCPESSOA", "Pessoa"},
    {"NOMEFUNC", "Nome do Funcionário"},
    {"DATAADM", "Data Admissão"},
    {"DATADEM", "Data Demissão"},
    {"CPFFUNC", "CPF"},
    {"PISFUNC", "PIS"},
    {"ENDERELETR", "E-mail"},
    {"CODIGOEMPCONTRATAAPRENDIZ", "Empresa Contratante do Aprendiz"}};

}  // namespace

// The text stops inside its WHERE, so a caller may go on with " AND ..." or " ORDER BY ...", and
// an extra join must fit between FUNCPESSOA and FUNCLOCAL. The left join keeps a contract that has
// no workplace row, with a null CODIGOESTAB. The subquery picks the newest DATATRANSF: with rows
// of 01/02 and 01/05, the May establishment is shown.
std::string SQLContratosIntermitentes(const std::string& colunasAntes, const std::string& colunasDepois,
                                      const std::string& juncoes) {
  return "SELECT FC.CODIGOEMPRESA, " + colunasAntes + kColunasContratoIntermitente + colunasDepois +
         " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA " + juncoes +
         " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(L2.DATATRANSF) FROM FUNCLOCAL L2 WHERE L2.CODIGOEMPRESA = FC.CODIGOEMPRESA "
         "AND L2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) WHERE FC.CATEGESOCIAL = 111";
}

// Each caption goes to both the live field and its definition, so the two agree. A field the
// dataset doesn't have is skipped, which lets listings with fewer columns use this too.
void RotularContratosIntermitentes(TnDMClientDataSet& dm) {
  for (const auto& [campo, rotulo] : kRotulosContratoIntermitente)
    if (TnField* f = dm.nClientDataSet().FindField(campo)) {
      f->DisplayLabel = rotulo;
      dm.GetDefinicao(campo).SetDisplayLabel(rotulo);
    }
}

std::string CorContratoIntermitente(int empresa, int contrato, const TnValor& demissao) {
  // The null test comes first, so ComoData runs only on a real date. A null dismissal goes on to
  // the situation, since a working contract can have one too; a dismissal of today or later
  // returns no colour at once.
  if (!demissao.EhNulo() && !(demissao.ComoData() < TnData::Hoje())) return {};
  const payroll::TnSituacaoFuncionario situacao = payroll::PegarSituacaoFuncionario(empresa, contrato);
  return situacao.texto.empty() ? std::string() : payroll::NomeCorSituacao(situacao.cor);
}

void TnRuvDCFuncContratoIntermitente::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                       const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDCFuncContratoIntermitente>(
      lista, FatosDoModuloRodando(rodando, kFatosFuncContratoIntermitente, kFatosFuncContratoIntermitenteProdutos),
      executar, rodando);
}

std::string TnRuvDCFuncContratoIntermitente::PegarVerificaSelecao() const {
  // The option is read on each call, so a change of it counts from the next selection on. With it
  // on, the dismissal date joins the company as a "greater or equal" criterion.
  return TnDMPersonalizacao::GetPersoOpcao(kOpcaoPersoSelecaoDemissao) ? "CodigoEmpresa;DataDem_MAIORIGUAL"
                                                                       : "CodigoEmpresa";
}

std::string TnRuvDCFuncContratoIntermitente::TextoSQL() const {
  return SQLContratosIntermitentes("", "", "") + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
}

void TnRuvDCFuncContratoIntermitente::ConfigurarTabela() {
  // The inherited setup runs first, and the four search indexes are added to the table it leaves.
  TnDMConsultaRescisao::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Nome", "NOMEFUNC");
  ds.AddIndex("Chapeira", "CHAPEIRA");
  ds.AddIndex("CPF", "CPFFUNC");
  ds.AddIndex("PIS", "PISFUNC");
}

void TnRuvDCFuncContratoIntermitente::DepoisConfigurar() {
  // The captions and the visibility come after the inherited step, so that they have the last word
  // over what it sets.
  TnDMConsultaRescisao::DepoisConfigurar();
  RotularContratosIntermitentes(*this);
  // The contract registry keeps these out of its own form; the list shows them.
  for (const char* campo : {"DATADEM", "CODIGOEMPCONTRATAAPRENDIZ"}) EdVisibleField(campo, true);
}

std::string TnRuvDCFuncContratoIntermitente::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  // Rows count from 0, so with 3 records the valid ones are 0 to 2; any other index gets no colour
  // instead of a read outside the data.
  if (linha < 0 || linha >= ds.RecordCount()) return {};
  const TnValor empresa = ds.Valor(linha, ds.FieldByName("CODIGOEMPRESA").Indice());
  const TnValor contrato = ds.Valor(linha, ds.FieldByName("CODIGOFUNCCONTR").Indice());
  // Without both key parts there is no contract whose situation could be looked up.
  if (empresa.EhNulo() || contrato.EhNulo()) return {};
  return CorContratoIntermitente(empresa.ComoInteger(), contrato.ComoInteger(),
                                 ds.Valor(linha, ds.FieldByName("DATADEM").Indice()));
}

}  // namespace corvane

namespace nRuvDCFuncContratoIntermitente_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncContratoIntermitente>(
                                           corvane::kFatosFuncContratoIntermitente));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncContratoIntermitente_U
