/*
 * Registers two lookups of workers: one over the FUNCIONARIO view, the other over contracts with
 * their persons' addresses. The first reads every column of the view, then shows only a fixed list
 * of them and captions those left without a caption. The second names its columns in its SQL, so
 * it needs captions only. In both, the base class's step runs before the additions made here,
 * except for the loading mode, which is set ahead of the base.
 */
#include "nRuvDCFuncionarioTudo_U.h"

#include <algorithm>
#include <iterator>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

// T.* brings in all the view's columns, so what the grid shows is decided later, in
// MostrarSoAsColunasDeIdentificacao.
constexpr TnFatosClasse kFatosFuncionarioTudo{
    .categoria = menu::kConsultaFuncionariosCadastros,
    .caption = "Funcionário",
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCIONARIO",
    .sql = "SELECT T.* FROM FUNCIONARIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};

// The LEFT JOIN keeps workers whose address has no street type; an inner join would drop them from
// the list. LOGRADFUNC here is the street type's abbreviation, given that name by the SQL.
constexpr TnFatosClasse kFatosFuncionarioEnder{
    .categoria = menu::kConsultaFuncionariosCadastros,
    .caption = "Endereço Funcionário",
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRATO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOFUNCPESSOA, P.NOMEFUNC, L.SIGLATIPOLOGRAD AS "
           "LOGRADFUNC, P.ENDERFUNC, P.NUMEROENDER, P.COMPLENDER, P.BAIRROFUNC, P.SIGLAESTADO, P.CODIGOMUNIC, "
           "P.DDDFONE, P.NUMEROFONE, P.CEPFUNC FROM FUNCCONTRATO T JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
           "T.CODIGOFUNCPESSOA LEFT JOIN TIPOLOGRADOURO L ON L.CODIGOTIPOLOGRAD = P.CODIGOTIPOLOGRAD "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};

// The columns of the view the picker's grid shows; CODIGOUSUARIO,
// ORIGEMDADO and DATAHORALCTO are never among them.
constexpr const char* kColunasVisiveis[] = {
    "CODIGOEMPRESA",       "CODIGOFUNCCONTR",   "CODIGOFUNCPESSOA",     "NOMEFUNC",
    "LOGRADFUNC",          "PISFUNC",           "CPFFUNC",              "ORGEMISRG",
    "COMPLRG",             "PASSAPEMISSOR",     "RICORGAOEMISSOR",      "CODIGOTIPOCONTR",
    "DATAADM",             "DATAOPCAOFGTS",     "CODIGOSIT",            "EMITECARTAO",
    "CODIGOIMPOSTO13",     "VARIACAOIMPOSTO13", "DATADEM",              "DATAPGTORESCCOMPL",
    "DESCCUSTCONFED",      "DESCTAXAASSIST",    "DATATRANSFEMP",        "TIPOINSCRSEFIP",
    "DOCUMENTOSCOMPLETOS", "DESCONTAREVSAL",    "CODIGOFUNCCONTRSUBST", "CODIGOPROCESSOJUDADM",
    "INDICATPRIMEMP",      "MOTIVOCONTRAT",     "REGIMEPREV",           "REGIMETRAB",
    "CODIGOPOSTAL",        "DATANATURAL",       "DDDCELULAR",           "EXPEDICAORNE",
    "EXPEDICAOCNH",        "NUMEROCELULAR",     "ORGAOEMISSORCNH",      "ORGAOEMISSORRNE",
    "VALIDADEREGIST",      "CODIGOSIND",        "CODIGOORGAOEMISSORCNH", "CODIGOORGAOEMISSORRNE"};

// Captions of the view's columns that only the complete registration's
// save reads, which the dictionary leaves without one.
struct TnRotuloColuna {
  const char* campo;
  const char* rotulo;
};
// Applied only where the column still lacks a caption, so an entry here does not override one
// already given.
constexpr TnRotuloColuna kRotulosFuncionarioTudo[] = {
    {"CODIGOEMPRESA", "Empresa"},
    {"CODIGOFUNCCONTR", "Contrato"},
    {"NOMEFUNC", "Nome"},
    {"LOGRADFUNC", "Logradouro"},
    {"ORGEMISRG", "Órgão Emissor RG"},
    {"PASSAPEMISSOR", "Emissor Passaporte"},
    {"RICORGAOEMISSOR", "Órgão Emissor RIC"},
    {"ORGAOEMISSORCNH", "Órgão Emissor CNH"},
    {"ORGAOEMISSORRNE", "Órgão Emissor RNE"},
    {"DATADEM", "Data de Demissão"},
    {"DATAPGTORESCCOMPL", "Pagamento Rescisão Complementar"},
};

constexpr TnRotuloColuna kRotulosFuncionarioEnder[] = {
    {"NOMEFUNC", "Nome"},          {"LOGRADFUNC", "Logradouro"},  {"ENDERFUNC", "Endereço"},
    {"NUMEROENDER", "Número"},     {"COMPLENDER", "Complemento"}, {"BAIRROFUNC", "Bairro"},
    {"SIGLAESTADO", "Estado"},     {"CODIGOMUNIC", "Município"},  {"DDDFONE", "DDD"},
    {"NUMEROFONE", "Fone"},        {"CEPFUNC", "CEP"},
};

// Lookup columns the view's registry adds, kept out of the picker's grid.
constexpr const char* kColunasLookupOcultas[] = {"NomeEmpresa", "DescrTipoContr", "NomePais"};

// The array is taken by reference so that its length is deduced, and tables of different sizes
// share this one function.
template <std::size_t N>
void Rotular(TnClientDataSet& ds, const TnRotuloColuna (&rotulos)[N]) {
  // A column the dataset lacks is skipped. A caption equal to the field's own name counts as none:
  // NOMEFUNC captioned "NOMEFUNC" becomes "Nome", while any other caption is kept.
  for (const TnRotuloColuna& r : rotulos)
    if (TnField* f = ds.FindField(r.campo); f && IguaisSemCaixa(f->Rotulo(), f->Nome()))
      RotularCampoJuntado(ds, r.campo, r.rotulo);
}

}  // namespace

// ---------------------------------------------------------------- every worker

// A base holds many workers: the rows are read as the grid needs them.
void TnRuvDCFuncionarioTudo::DataModuleCreate() {
  // Set before the base creates the module, so the mode is already in place during that setup.
  SetModoCarregamento(2);
  TnDMConsulta::DataModuleCreate();
}

void TnRuvDCFuncionarioTudo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // Offers the rows ordered by CPF or by PIS, besides the SQL's order by company and contract.
  nClientDataSet().AddIndex("CPF", "CPFFUNC");
  nClientDataSet().AddIndex("PIS", "PISFUNC");
}

// The company tells apart the workers of every company the picker lists.
void TnRuvDCFuncionarioTudo::nClientDataSetBeforeOpen() {
  TnDMConsulta::nClientDataSetBeforeOpen();
  GetDefinicao("CODIGOEMPRESA").SetVisible(true);
}

void TnRuvDCFuncionarioTudo::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  // Visibility is settled after the base has configured the fields, so that the choice made here
  // is the one that remains.
  MostrarSoAsColunasDeIdentificacao();
  Rotular(nClientDataSet(), kRotulosFuncionarioTudo);
}

// Goes through every field and sets its visibility both ways. A column added to the view later
// therefore stays hidden until it is also listed in kColunasVisiveis.
void TnRuvDCFuncionarioTudo::MostrarSoAsColunasDeIdentificacao() {
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string& nome = ds.Fields(i).Nome();
    // Compared without regard to case, as field names may not be written as in the list.
    const bool mostra = std::any_of(std::begin(kColunasVisiveis), std::end(kColunasVisiveis),
                                    [&](const char* c) { return IguaisSemCaixa(c, nome); });
    EdVisibleField(nome, mostra);
  }
  // These columns may be absent from the dataset, so each is looked up before it is hidden.
  for (const char* lookup : kColunasLookupOcultas)
    if (ds.FindField(lookup)) EdVisibleField(lookup, false);
}

// ---------------------------------------------------------------- addresses

void TnRuvDCFuncionarioEnder::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  // The index spans company and contract because the contract code alone does not identify a row
  // across companies.
  nClientDataSet().AddIndex("Funcionário", "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

void TnRuvDCFuncionarioEnder::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  Rotular(nClientDataSet(), kRotulosFuncionarioEnder);
}

}  // namespace corvane

namespace nRuvDCFuncionarioTudo_U {
namespace {
// One unit registers both classes, each with its own facts, so they are set up and released
// together.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFuncionarioTudo>(corvane::kFatosFuncionarioTudo),
                                   fw::Classe<corvane::TnRuvDCFuncionarioEnder>(corvane::kFatosFuncionarioEnder));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFuncionarioTudo_U
