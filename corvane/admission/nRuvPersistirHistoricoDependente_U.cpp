/*
 * Fills DEPENDENTE for the contract in the staged row from up to three sources: earlier or
 * existing dependants, the portal's rows, and the rows entered in the wizard. The first two go
 * through one copying routine that carries the last dependant code from one pass to the next, and
 * the wizard's rows ask for a new code each. Parents are treated apart: their names follow the
 * staged PAI and MAE, and a parent not found is handed to a separate insert. The parameter set is
 * shared by all steps, so it is emptied before each row is built.
 */
#include "nRuvPersistirHistoricoDependente_U.h"

#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// Together with SEXO this tells the parents apart: 1 is taken as the father and 2 as the mother.
constexpr const char* kParentescoGenitor = "03";

// The columns read of a dependants source, with the stamps when `auditoria`.
std::string ColunasFonteDependente(const char* alias, bool auditoria, bool semDatas) {
  std::string r;
  for (const std::string& c : ColunasDependenteTrabalhador()) {
    // The source's own key is left out, because the copy is written under the staged contract.
    if (c == "CODIGOEMPRESA" || c == "CODIGOFUNCCONTR") continue;
    if (!auditoria && (c == "ORIGEMDADO" || c == "CODIGOUSUARIO" || c == "DATAHORALCTO")) continue;
    if (!r.empty()) r += ", ";
    // A typed null keeps the column in the result under its own name, so the reading code needs no
    // special case. The vaccination date and certificate date of the source are thus not carried
    // over.
    if (semDatas && (c == "DATAVACIN" || c == "ENTREGACERT"))
      r += "CAST(NULL AS DATE) AS " + c;
    else
      r += std::string(alias) + c;
  }
  return r;
}

// The wizard's columns written, in their order.
const std::vector<std::string>& ColunasRascunhoDependente() {
  // The same list builds the select, the insert and the parameters, so a column added here reaches
  // all three and must exist in both tables.
  static const std::vector<std::string> c = {
      "CPFDEPEND",    "NOMEDEPEND",     "DATANASC",          "PARENTESCO",     "SEXO",           "GRAUINSTR",
      "ESTADOCIVIL",  "IDADELIMSALFAM", "FORMACONTROLEIR",   "INCAPAZTRABALHAR", "IDADELIMIR",   "DATAVACIN",
      "SIGLAESTADO",  "NACIONALIDADE",  "CODIGOMUNIC",       "CARTORIO",       "LIVROREG",       "FOLHALIVROREG",
      "NUMEROREG",    "ENTREGACERT",    "CONTROLEVACIN",     "NUMEROCONVENIO", "FUMANTE",        "CONSOMEALCOOL",
      "IDADEMINCRECHE", "MATRICULA",    "NUMDECLARNASCVIVO", "DATABAIXA",      "IDADELIMCRECHE", "TIPOALTERACAOESOCIAL",
      "EHDEPENDENTEIR", "DESCRDEP"};
  return c;
}

bool EhTextoDependenteAdmissao(TnTipoCampo t) {
  return t == TnTipoCampo::String || t == TnTipoCampo::FixedChar || t == TnTipoCampo::Memo;
}

bool EhDataDependenteAdmissao(TnTipoCampo t) { return t == TnTipoCampo::Date || t == TnTipoCampo::TimeStamp; }

// A missing field, a null and a value whose conversion throws all read as 0, so callers can test
// for 0 alone.
int InteiroDependenteAdmissao(const TnField* f) {
  if (!f || f->EhNulo()) return 0;
  try {
    return f->ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// The order matters because codigo leaves the first copy with the last code read, and the portal
// copy counts on from it. If the first ends at 3, the portal's rows take 4 and 5. The portal pass
// gets alterar as false so that its rows are inserted even when the contract is being updated.
void TPersistirHistoricoDependente::Gravar(bool alterar) {
  std::int64_t codigo = 0;
  CopiarDependentes(codigo, alterar, false);
  CopiarDependentes(codigo, false, true);
  InserirDependentesRascunho();
}

void TPersistirHistoricoDependente::CopiarDependentes(std::int64_t& codigo, bool alterar, bool portal) {
  // Whatever happens, the source is used once.
  struct TnConsumirOrigem {
    ~TnConsumirOrigem() { ControleAdmissao().codigoFuncContrOrigem = -1; }
  } consumir;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TnClientDataSet& cds = CDSAdmissao();
  // Gives an empty name for the portal, for a missing column and for a null. Empty means "keep the
  // name in the source row" further down.
  auto nomeRascunho = [&](const char* coluna) {
    const TnField* f = portal ? nullptr : cds.FindField(coluna);
    return f && !f->EhNulo() ? std::string(ApararEspacos(f->ComoString())) : std::string();
  };
  const std::string pai = nomeRascunho("PAI"), mae = nomeRascunho("MAE");
  std::unique_ptr<TnClientDataSet> origem;
  const TnParametros contrato{{"E", Empresa()}, {"C", Contrato()}};
  if (portal) {
    origem = conexao.Abrir("SELECT " + ColunasFonteDependente("", false, false) +
                               " FROM DEPENDENTERASCUNHOKIV WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
                               "ORDER BY CODIGODEPEND",
                           contrato);
  } else if (alterar) {
    origem = conexao.Abrir("SELECT " + ColunasFonteDependente("", true, false) +
                               " FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C ORDER BY CODIGODEPEND",
                           contrato);
  } else if (ControleAdmissao().codigoEmpresaOrigem > 0) {
    // Takes the dependants of the worker's contract with the latest admission date in the source
    // company, matched by CPF. The left join returns a row of null dependant columns when that
    // contract has none; its code reads as 0 and the loop skips it.
    origem = conexao.Abrir(
        "SELECT DISTINCT " + ColunasFonteDependente("D.", true, true) +
            " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA "
            "LEFT JOIN DEPENDENTE D ON FC.CODIGOEMPRESA = D.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR "
            "WHERE FP.CPFFUNC = :CPF AND FC.CODIGOEMPRESA = :E AND FC.DATAADM = (SELECT MAX(F.DATAADM) FROM "
            "FUNCCONTRATO F JOIN FUNCPESSOA P ON F.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA WHERE P.CPFFUNC = :CPF "
            "AND F.CODIGOEMPRESA = :E) ORDER BY 1",
        TnParametros{{"CPF", cds.FieldByName("CPFFUNC").ComoString()}, {"E", ControleAdmissao().codigoEmpresaOrigem}});
  }
  bool viuPai = false, viuMae = false;
  // There is no dataset when the contract is new and no source company was chosen; both parents
  // then count as not seen.
  if (origem) {
    for (origem->First(); !origem->Eof(); origem->Next()) {
      const bool genitor = ApararEspacos(origem->FieldByName("PARENTESCO").ComoString()) == kParentescoGenitor;
      const int sexo = InteiroDependenteAdmissao(origem->FindField("SEXO"));
      // Noted before any row is skipped, so a parent whose name needs no change still counts as
      // present and is not inserted again below.
      viuPai = viuPai || (genitor && sexo == 1);
      viuMae = viuMae || (genitor && sexo == 2);
      const std::string proprio = origem->FieldByName("NOMEDEPEND").ComoString();
      std::string nome = proprio;
      // A staged name replaces the source's only when it is not empty, and only on the parent of
      // the matching sex.
      if (genitor && sexo == 1 && !pai.empty()) nome = pai;
      if (genitor && sexo == 2 && !mae.empty()) nome = mae;
      const std::int64_t deLinha = InteiroDependenteAdmissao(origem->FindField("CODIGODEPEND"));
      // Outside the portal each row keeps its own code. A portal row takes the previous code plus
      // one, or its own code when nothing came before: 0 then a row coded 2 gives 2, and the next
      // row 3.
      codigo = codigo > 0 && portal ? codigo + 1 : deLinha;
      if (codigo <= 0) continue;
      if (alterar) {
        // The contract's own dependants: only a parent's name follows the staged one.
        if (nome == proprio) continue;
        // Starts from an empty set, so that no value of the previous row reaches this update.
        Parametros() = TnParametros();
        AtribuirParametros({"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, false);
        Parametros().Adicionar("CODIGODEPEND", static_cast<std::int16_t>(codigo)).Adicionar("NOMEDEPEND", nome);
        AuditoriaHistoricoTrabalhador(Parametros());
        TiparComoTabela("DEPENDENTE");
        conexao.Executar(MontarUpdateHistoricoTrabalhador(TTabela::ttDEPENDENTE, "CODIGODEPEND", Parametros()),
                         Parametros());
        continue;
      }
      CopiarLinha(*origem, codigo, nome, genitor);
    }
  }
  // The portal pass reads no parent names and saw only the portal's rows, so it must not decide
  // that a parent is missing.
  if (portal) return;
  // The name passed may be empty when none was staged.
  if (!viuMae) InserirGenitorTrabalhador(conexao, Empresa(), Contrato(), mae, 2);
  if (!viuPai) InserirGenitorTrabalhador(conexao, Empresa(), Contrato(), pai, 1);
}

// Inserts one source row under the staged contract with the code and name the caller worked out.
// Values are layered: typed nulls first, then what the source has, then defaults, and last the
// stamps and the certificate date.
void TPersistirHistoricoDependente::CopiarLinha(const TnClientDataSet& origem, std::int64_t codigo,
                                                const std::string& nome, bool ehGenitor) {
  Parametros() = TnParametros();
  TnParametros& p = Parametros();
  AtribuirParametros({"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, false);
  p.Adicionar("CODIGODEPEND", static_cast<std::int16_t>(codigo)).Adicionar("NOMEDEPEND", nome);
  LimparParametrosDependente();
  // FindField allows for a source without the column, and a null is passed over so that the typed
  // null set above remains.
  for (const char* c : {"DATANASC", "SEXO", "PARENTESCO", "CARTORIO", "LIVROREG", "FOLHALIVROREG", "NUMEROREG",
                        "NUMEROCONVENIO", "CPFDEPEND", "DESCRDEP", "SIGLAESTADO", "CODIGOMUNIC", "CONTROLEVACIN",
                        "DATAFIMIR", "DATAVACIN", "ENTREGACERT"})
    if (const TnField* f = origem.FindField(c); f && !f->EhNulo()) p.Adicionar(c, f->Valor());
  // Used only where the source has no value: a missing GRAUINSTR is written as 7, while a source
  // value of 3 stays 3.
  const std::pair<const char*, TnValor> padroes[] = {
      {"GRAUINSTR", TnValor(7)},       {"ESTADOCIVIL", TnValor(2)},    {"FORMACONTROLEIR", TnValor(1)},
      {"NACIONALIDADE", TnValor(10)},  {"FUMANTE", TnValor("0")},      {"CONSOMEALCOOL", TnValor("0")},
      {"IDADELIMSALFAM", TnValor(0)},  {"IDADELIMIR", TnValor(0)},     {"IDADELIMCRECHE", TnValor(0)},
      {"EHDEPENDENTEIR", TnValor("0")}};
  for (const auto& [c, padrao] : padroes) {
    const TnField* f = origem.FindField(c);
    p.Adicionar(c, f && !f->EhNulo() ? f->Valor() : padrao);
  }
  AuditoriaHistoricoTrabalhador(p);
  // Has to follow the copy above, as it replaces the certificate date taken from the source with
  // the admission date. A parent keeps the source's value.
  if (!ehGenitor) p.Adicionar("ENTREGACERT", CDSAdmissao().FieldByName("DATAADM").Valor());
  TiparComoTabela("DEPENDENTE");
  TnContextoHost::Atual().Conexao().Executar(kSQLDependenteIns01Trabalhador, p);
}

void TPersistirHistoricoDependente::LimparParametrosDependente() {
  using T = TnTipoCampo;
  // Each null carries its type, since a bare null would not tell the database what the column
  // holds. The insert names its parameters, so they must exist even when the source has nothing
  // for them.
  for (auto [c, t] : {std::pair{"ENTREGACERT", T::Date}, {"CONTROLEVACIN", T::SmallInt}, {"CODIGOMUNIC", T::SmallInt},
                      {"SIGLAESTADO", T::String}, {"DATAVACIN", T::Date}, {"CPFDEPEND", T::String},
                      {"DESCRDEP", T::String}, {"DATAFIMIR", T::Date}, {"CARTORIO", T::String}, {"LIVROREG", T::String},
                      {"FOLHALIVROREG", T::String}, {"NUMEROREG", T::String}, {"NUMEROCONVENIO", T::String}})
    Parametros().Nulo(c, t);
}

void TPersistirHistoricoDependente::InserirDependentesRascunho() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  TnClientDataSet& cds = CDSAdmissao();
  std::string colunas;
  for (const std::string& c : ColunasRascunhoDependente()) colunas += ", D." + c;
  // Parents are left out here because the earlier copy has already dealt with father and mother.
  // Rows are matched to the worker by CPF as well as by company.
  auto rascunho = conexao.Abrir(
      "SELECT F.CODIGOFUNCCONTR" + colunas +
          " FROM DEPENDENTERASCUNHO D JOIN FUNCCONTRATOPRE F ON D.CODIGOEMPRESA = F.CODIGOEMPRESA "
          "AND D.CPFFUNC = F.CPFFUNC WHERE D.CODIGOEMPRESA = :E AND D.CPFFUNC = :CPF AND F.CODIGOFUNCCONTR = :C "
          "AND D.PARENTESCO <> :PARENTESCO ORDER BY D.CODIGODEPEND",
      TnParametros{{"E", Empresa()},
                   {"CPF", cds.FieldByName("CPFFUNC").ComoString()},
                   {"C", Contrato()},
                   {"PARENTESCO", kParentescoGenitor}});
  // Names and placeholders grow in the same order, which keeps each value beside its column. The
  // text is built once and run for each row with fresh parameters.
  std::string nomes = "CODIGOFUNCCONTR, CODIGOEMPRESA, CODIGODEPEND", valores = ":CODIGOFUNCCONTR, :CODIGOEMPRESA, :CODIGODEPEND";
  for (const std::string& c : ColunasRascunhoDependente()) {
    nomes += ", " + c;
    valores += ", :" + c;
  }
  nomes += ", ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO";
  valores += ", :ORIGEMDADO, :CODIGOUSUARIO, :DATAHORALCTO";
  const std::string insercao = "INSERT INTO DEPENDENTE (" + nomes + ") VALUES (" + valores + ")";
  for (rascunho->First(); !rascunho->Eof(); rascunho->Next()) {
    Parametros() = TnParametros();
    TnParametros& p = Parametros();
    // The staged contract: the code the contract writer may have moved.
    p.Adicionar("CODIGOFUNCCONTR", Contrato()).Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(Empresa()));
    // Asked for again on each row, because the insert just made has used the previous code.
    p.Adicionar("CODIGODEPEND", static_cast<std::int16_t>(ProximoCodigoDependenteTrabalhador(conexao, Empresa(), Contrato())));
    for (const std::string& c : ColunasRascunhoDependente()) {
      const TnField& f = rascunho->FieldByName(c);
      const TnTipoCampo tipo = f.DataType();
      // Tested before the type branches, which would write a null as 0. Here anything below 1
      // becomes null: 0 gives null, 2 stays 2.
      if (c == "CONTROLEVACIN") {
        const int v = InteiroDependenteAdmissao(&f);
        if (v < 1)
          p.Nulo(c, TnTipoCampo::SmallInt);
        else
          p.Adicionar(c, v);
      } else if (EhDataDependenteAdmissao(tipo)) {
        // A missing date stays null, whereas missing text becomes an empty string and a missing
        // number becomes 0.
        if (f.EhNulo())
          p.Nulo(c, TnTipoCampo::Date);
        else
          p.Adicionar(c, f.Valor());
      } else if (EhTextoDependenteAdmissao(tipo)) {
        p.Adicionar(c, f.EhNulo() ? std::string() : f.ComoString());
      } else {
        p.Adicionar(c, InteiroDependenteAdmissao(&f));
      }
    }
    // Supplies the three stamp columns that the insert names but the loop does not fill, so it
    // must run before the insert.
    AuditoriaHistoricoTrabalhador(p);
    TiparComoTabela("DEPENDENTE");
    conexao.Executar(insercao, p);
  }
}

}  // namespace corvane
