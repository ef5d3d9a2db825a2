/*
 * Switches the registration screens' fields between open and closed and between required and
 * optional, from the values of the current row. Each rule reads the dataset of the module it is
 * given and applies the result through EdEnabledField or EdRequiredField, so it can be run again
 * after a change. Where a rule takes the changed field, null means the whole row, and a field
 * outside the rule's set ends it early, except in the document rules noted below. Only
 * ConfigurarDeficiencias writes a value into the row.
 */
#include "nRegrasCamposCadastro_U.h"

#include <exception>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nFuncoesLeiauteESocial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// Each group is all or none. SIGLAESTADORG stays out of the RG group because it depends on the
// issuer alone.
constexpr const char* kGrupoRG[] = {"NUMERORG", "CODIGOORGAOEMISSORRG"};
constexpr const char* kGrupoCNH[] = {"CNHFUNC", "CATEGCNH", "VALIDCNH", "UFCNH"};
constexpr const char* kGrupoConselho[] = {"CODIGOCONSELHO", "NUMEROREGIST"};
constexpr const char* kGrupoRIC[] = {"RICNUMERO", "CODIGOORGAOEMISSORRIC"};
constexpr const char* kGrupoRNE[] = {"CARTRNE", "CODIGOORGAOEMISSORRNE"};
// None of the document groups is required on the simplified layout.
constexpr const char* kDocumentosSimplificado[] = {
    "NUMERORG",       "CODIGOORGAOEMISSORRG", "SIGLAESTADORG",  "CNHFUNC",      "CATEGCNH",
    "VALIDCNH",       "UFCNH",                "CODIGOCONSELHO", "NUMEROREGIST", "RICNUMERO",
    "CODIGOORGAOEMISSORRIC", "CARTRNE",       "CODIGOORGAOEMISSORRNE"};

bool EstaNoGrupo(std::string_view campo, std::span<const char* const> grupo) {
  for (const char* c : grupo)
    if (IguaisSemCaixa(campo, c)) return true;
  return false;
}

}  // namespace

TnData InicioProducaoSimplificado() { return TnData::DeAnoMesDia(2021, 5, 10); }

std::string TextoAparadoDoCampo(const TnField& campo) {
  return campo.EhNulo() ? std::string() : std::string(ApararEspacos(campo.ComoString()));
}

// Null, unreadable text and a stored 0 all come back as 0, so the rules here can treat 0 as
// "nothing chosen" without handling exceptions.
int InteiroDoCampo(const TnField& campo) {
  if (campo.EhNulo()) return 0;
  try {
    return campo.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

// A column name cannot be a bound parameter, so it is joined into the statement and must be a
// constant of the code. The union code is bound. The descending order with a limit of one row
// picks the latest start.
int ValorConvencaoSindicato(int codigoSind, std::string_view coluna) {
  if (codigoSind == 0) return 0;
  const std::string nome(coluna);
  auto ds = ExecutarSQL("SELECT {LIMIT(1)} " + nome +
                            " FROM SINDCONVENCAO WHERE CODIGOSIND = :CODIGOSIND ORDER BY DATAINICIAL DESC",
                        {{"CODIGOSIND", codigoSind}}, 1);
  return ds->IsEmpty() ? 0 : InteiroDoCampo(ds->FieldByName(nome));
}

bool CampoPreenchido(const TnField& campo) {
  return !campo.EhNulo() && !ApararEspacos(campo.ComoString()).empty();
}

// ---------------------------------------------------------------- deficiencies

bool EhCampoDeficiencia(std::string_view campo) { return EstaNoGrupo(campo, kCamposDeficiencia); }

bool TemDeficiencia(const TnClientDataSet& ds) {
  for (const char* c : kCamposDeficiencia)
    if (InteiroDoCampo(ds.FieldByName(c)) > 0) return true;
  return false;
}

// Rehabilitation wins over the other flags: DEFFISICA and DEFREABILITADO both marked give 1,
// DEFFISICA or DEFCOTA alone gives 2.
int MarcaDeficienciaPPP(const TnClientDataSet& ds) {
  if (!TemDeficiencia(ds)) return 3;
  return ds.FieldByName("DEFREABILITADO").ComoString() == "1" ? 1 : 2;
}

void ConfigurarDeficiencias(TnDMClientDataSet& dm, const TnField* campo, bool remarcar) {
  if (campo && !EhCampoDeficiencia(campo->Nome())) return;
  TnClientDataSet& ds = dm.nClientDataSet();
  dm.EdEnabledField("DEFOBS", TemDeficiencia(ds));
  // DEFOBS is switched even while the row is only viewed; the mark is written only into a row
  // being edited.
  if (!remarcar || !ds.EmEdicao()) return;
  TnField& marca = ds.FieldByName("BRPDHPPP");
  const int nova = MarcaDeficienciaPPP(ds);
  // Assigned only when it differs, so a mark that already agrees is not written again.
  if (marca.EhNulo() || InteiroDoCampo(marca) != nova) marca.DefinirValor(nova);
}

void HabilitarBRPDHPPPPelaConfiguracao(TnDMClientDataSet& dm) {
  dm.EdEnabledField("BRPDHPPP", TneSocialUtil::UtilizaPPP(PegarEmpresaAtiva()));
}

// ---------------------------------------------------------------- person

void HabilitarReservista(TnDMClientDataSet& dm) {
  const bool masculino = InteiroDoCampo(dm.nClientDataSet().FieldByName("SEXO")) == 1;
  dm.EdEnabledField("CARTRESERV", masculino);
  dm.EdEnabledField("CATEGCARTRESERV", masculino);
}

void HabilitarRegistroConselho(TnDMClientDataSet& dm) {
  const bool escolhido = InteiroDoCampo(dm.nClientDataSet().FieldByName("CODIGOCONSELHO")) != 0;
  for (const char* c : {"NUMEROREGIST", "DATAREGIST", "VALIDADEREGIST"}) dm.EdEnabledField(c, escolhido);
}

// ---------------------------------------------------------------- documents

void ExigirGrupoDocumentos(TnDMClientDataSet& dm, std::span<const char* const> grupo, const TnField* campo) {
  if (campo && !EstaNoGrupo(campo->Nome(), grupo)) return;
  const TnClientDataSet& ds = dm.nClientDataSet();
  // The whole group is read before any member is switched, since the last one may decide for the
  // first: with only VALIDCNH filled, all four CNH fields become required, and emptying it
  // releases all four.
  bool algum = false;
  for (const char* c : grupo) algum = algum || CampoPreenchido(ds.FieldByName(c));
  for (const char* c : grupo) dm.EdRequiredField(c, algum);
}

void ExigirDocumentosPessoais(TnDMClientDataSet& dm, const TnField* campo, bool simplificado, bool exigirRNE) {
  // Requirements set earlier under the full layout are lifted explicitly, whichever field changed.
  if (simplificado) {
    for (const char* c : kDocumentosSimplificado) dm.EdRequiredField(c, false);
    return;
  }
  ExigirGrupoDocumentos(dm, kGrupoRG, campo);
  // Evaluated on every call: a row with only NUMERORG requires the issuer but not yet the state.
  dm.EdRequiredField("SIGLAESTADORG", CampoPreenchido(dm.nClientDataSet().FieldByName("CODIGOORGAOEMISSORRG")));
  ExigirGrupoDocumentos(dm, kGrupoCNH, campo);
  ExigirGrupoDocumentos(dm, kGrupoConselho, campo);
  ExigirGrupoDocumentos(dm, kGrupoRIC, campo);
  if (exigirRNE) ExigirGrupoDocumentos(dm, kGrupoRNE, campo);
}

// ---------------------------------------------------------------- nationality

void ExigirDadosEstrangeiro(TnDMClientDataSet& dm, bool estrangeiro, bool simplificado) {
  const bool exigir = estrangeiro && !simplificado;
  dm.EdRequiredField("CASADOBR", exigir);
  dm.EdRequiredField("FILHOSBR", exigir);
  dm.EdRequiredField("TIPOVISTO", exigir);
  // Depends on TIPOVISTO, so the rule must run again when the visa changes. An empty visa reads as
  // 0 and still requires the arrival.
  dm.EdRequiredField("DATACHEGADA", exigir && InteiroDoCampo(dm.nClientDataSet().FieldByName("TIPOVISTO")) != 6);
}

void ConfigurarNaturalizacao(TnDMClientDataSet& dm, int nacionalidade) {
  const bool naturalizado = nacionalidade == 20;
  for (const char* c : {"PORTNATNUMERO", "PORTNATDATA", "DATANATURAL"}) dm.EdEnabledField(c, naturalizado);
  dm.EdRequiredField("DATANATURAL", naturalizado);
  dm.EdRequiredField("PAISORIGEM", nacionalidade == 15);
}

// ---------------------------------------------------------------- contract

void HabilitarMatriculaESocial(TnDMClientDataSet& dm) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  // A new row has no admission sent yet, and an empty dataset has no codes to read.
  if (ds.State() == TnDataSetState::dsInsert || ds.IsEmpty()) {
    dm.EdEnabledField("MATRICULAESOCIAL", true);
    return;
  }
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnField& contrato = ds.FieldByName("CODIGOFUNCCONTR");
  // The null tests come first, so the lookup runs only with both codes present.
  dm.EdEnabledField("MATRICULAESOCIAL", empresa.EhNulo() || contrato.EhNulo() ||
                                            ContratoSemAdmissaoESocial(empresa.ComoInteger(), contrato.ComoInteger()));
}

}  // namespace corvane
