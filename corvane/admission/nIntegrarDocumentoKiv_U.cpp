/*
 * Turns one portal document into staged admission rows: preliminary record, required data,
 * optional data and dependant drafts, all within one transaction. The preliminary step runs first
 * because it settles the contract code that keys the other three. Each step opens its own
 * short-lived data module, copies the document through the field checker where that applies, then
 * sets the control columns and saves. Staging the same document again edits the waiting rows and
 * replaces the drafts.
 */
#include "nIntegrarDocumentoKiv_U.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvSQLCursoresAdmissao_U.h"
#include "nValidarFieldImportacaoKiv_U.h"
#include "platform/bookkeeping/nCodigoContratoAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nContratosPorCPF_U.h"

namespace corvane {

using namespace fw;

namespace {

// Finds a waiting admission by company, CPF, date and category. The flag is bound to "0" by the
// caller, so a finished admission does not match and the document gets a new row.
constexpr const char* kSQLPreliminarKiv =
    "SELECT T.*, CAST('' AS VARCHAR(70)) AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE T "
    "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CPFFUNC = :CPFFUNC AND T.DATAADM = :DATAADM "
    "AND T.CATEGESOCIAL = :CATEGESOCIAL AND T.INTEGRADOFUNCCONTRATO = :INTEGRADOFUNCCONTRATO";
constexpr const char* kSQLObrigatoriosKiv =
    "SELECT T.* FROM DADOSOBRIGATORIOSADMISSAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLNaoObrigatoriosKiv =
    "SELECT T.* FROM DADOSNAOOBRIGATORIOSADMISSAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLDependentesKiv =
    "SELECT T.* FROM DEPENDENTERASCUNHOKIV T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY T.CODIGODEPEND";

void DefinirValorCampoKiv(TnField& campo, const TnValor& valor);

// A value into a module's field: a text is read as typed for a field of
// another kind. The document is written as the portal gave it: a field the
// screen shows read only (its rules switched it off) takes it too.
void DefinirCampoKiv(TnField& campo, const TnValor& valor) {
  const bool somenteLeitura = std::exchange(campo.ReadOnly, false);
  try {
    DefinirValorCampoKiv(campo, valor);
  } catch (...) {
    campo.ReadOnly = campo.ReadOnly || somenteLeitura;
    throw;
  }
  // Combining with the current state keeps a lock that a field rule switched on during the write;
  // simply restoring the old value would lose it.
  campo.ReadOnly = campo.ReadOnly || somenteLeitura;
}

// Null clears the field, text for a non-text field is parsed, and the rest is converted to the
// field's type. For an integer field " 12 " is trimmed and read as 12, while blank text clears the
// field rather than failing to parse.
void DefinirValorCampoKiv(TnField& campo, const TnValor& valor) {
  if (valor.EhNulo()) {
    campo.Clear();
    return;
  }
  const TnTipoCampo tipo = campo.DataType();
  const bool texto = tipo == TnTipoCampo::String || tipo == TnTipoCampo::FixedChar || tipo == TnTipoCampo::Memo;
  if (valor.Tipo() == TnTipoCampo::String && !texto) {
    const std::string digitado(ApararEspacos(valor.ComoString()));
    if (digitado.empty()) {
      campo.Clear();
      return;
    }
    campo.DefinirValor(ValorDigitado(digitado, campo.Tipo()));
    return;
  }
  campo.DefinirValor(valor.Converter(campo.Tipo()));
}

// A column the module does not have is passed over, which lets one list of assignments serve
// modules with different columns.
void DefinirSeHaKiv(TnClientDataSet& ds, const char* nome, const TnValor& valor) {
  if (TnField* f = ds.FindField(nome)) DefinirCampoKiv(*f, valor);
}

// A missing field, a null and a text of spaces all count as empty.
bool VazioCampoKiv(const TnClientDataSet& ds, const char* nome) {
  const TnField* f = ds.FindField(nome);
  return !f || f->EhNulo() || ApararEspacos(f->ComoString()).empty();
}

// Missing and null both give "", so callers cannot tell an absent column from an empty one.
std::string TextoCadastroKiv(const TnClientDataSet& ds, const char* nome) {
  const TnField* f = ds.FindField(nome);
  return !f || f->EhNulo() ? std::string() : std::string(ApararEspacos(f->ComoString()));
}

// Every field optional: the person completes the admission in the wizard.
void CamposOpcionaisKiv(TnClientDataSet& ds) {
  // Callers repeat this after opening and again just before posting, so that a field made required
  // in between does not block an incomplete document.
  for (int i = 0; i < ds.FieldCount(); ++i) ds.Fields(i).Required = false;
}

// A step's module, made for the step and destroyed at its end whatever
// happened: import mode, driven by this process, its rows read by the step's
// statement.
class TnModuloPassoKiv {
 public:
  TnModuloPassoKiv(const char* classe, const char* sufixo) : classe_(classe) {
    // Casting to a reference throws if the class is of another kind, so dm_ is not null once the
    // constructor has finished.
    dm_ = &dynamic_cast<TnDMClientDataSet&>(CriarDMNovo(classe, nullptr, sufixo));
    dm_->SetImportacao(true);
    dm_->SetDirigidoPorProcesso(true);
    dm_->SetSemForm(true);
  }
  ~TnModuloPassoKiv() {
    try {
      // The name is read while the module still exists, since destroying it needs both class and
      // name.
      const std::string nome = dm_->Nome();
      // After a failed step the row may still be in edit; it is cancelled so that nothing
      // half-filled is posted. Errors are swallowed here because a destructor that throws while
      // another exception is travelling ends the program.
      if (dm_->nClientDataSet().EmEdicao()) dm_->nClientDataSet().Cancel();
      DestruirDMDefinitivo(classe_, nome);
    } catch (...) {
    }
  }
  // A copy would destroy the same module twice.
  TnModuloPassoKiv(const TnModuloPassoKiv&) = delete;
  TnModuloPassoKiv& operator=(const TnModuloPassoKiv&) = delete;

  TnDMClientDataSet& operator*() const { return *dm_; }
  TnDMClientDataSet* operator->() const { return dm_; }
  // The row of the statement in edit, or a new one; true for a new one.
  bool AbrirLinha(const char* sql, TnParametros parametros) {
    dm_->AbrirComSQL(sql, std::move(parametros));
    TnClientDataSet& ds = dm_->nClientDataSet();
    // Done before the row enters edit or insert, for the new and the existing case alike.
    CamposOpcionaisKiv(ds);
    if (ds.IsEmpty()) {
      ds.Append();
      return true;
    }
    ds.First();
    ds.Edit();
    return false;
  }

 private:
  std::string classe_;
  TnDMClientDataSet* dm_ = nullptr;
};

// The admission's values, through the field checker, into the step's row.
// ocultos: names copied only into a new row.
// A default for a field the document left empty that the field's value
// list does not hold (the registration's 0 where the staging keeps 1 and 2)
// leaves the field's own value.
void CopiarCadastroKiv(const TnClientDataSet& cadastro, TnDMClientDataSet& dm, bool novo,
                       std::initializer_list<std::string_view> soNovo) {
  TnClientDataSet& destino = dm.nClientDataSet();
  for (int i = 0; i < cadastro.FieldCount(); ++i) {
    const TnField& origem = cadastro.Fields(i);
    const std::string nome = EmMaiusculas(origem.Nome());
    // The contract code and the entry time are set by the steps themselves; none of these four is
    // taken from the document.
    if (nome == "DATAHORALCTO" || nome == "DATAHORACADAST" || nome == "CODIGOFUNCCONTR" || nome == "DOCUMENTID")
      continue;
    // When a waiting row is edited, the fields listed by the caller keep their staged value.
    if (!novo && std::find(soNovo.begin(), soNovo.end(), nome) != soNovo.end()) continue;
    TnField* campo = destino.FindField(nome);
    // The document may have columns this table lacks, and calculated fields are not written.
    if (!campo || campo->Calculado()) continue;
    // The checker receives the whole record beside the field, not the field's value alone.
    const TnValor valor = TValidarFieldImportacaoKiv::New(origem)->DataInfoCadastro(cadastro).PegarValor();
    // Only a value the checker supplied for an empty source is tested against the list. With an
    // empty source, a default of 0 and a list of 1 and 2, the field is skipped; a value really
    // given by the document is written without this test. A field with no list accepts the
    // default.
    const bool padrao = origem.EhNulo() || EhNuloImportacaoKiv(origem.Valor());
    if (padrao && !valor.EhNulo()) {
      const TnNomesValores& lista = dm.GetDefinicao(campo->Nome()).NomesValores();
      if (!lista.Vazia() && !lista.ContemValor(valor.ComoString())) continue;
    }
    DefinirCampoKiv(*campo, valor);
  }
}

// The CPF of the document laid into its mask; "" for none.
std::string CPFDocumentoKiv(const TnClientDataSet& cadastro) {
  const std::string cpf = TextoCadastroKiv(cadastro, "CPFFUNC");
  // Returning early also guarantees that the field exists when FieldByName is called on the next
  // line.
  if (cpf.empty()) return {};
  return TValidarFieldImportacaoKiv::New(cadastro.FieldByName("CPFFUNC"))->DataInfoCadastro(cadastro).PegarValor().ComoString();
}

// Both an empty and an unreadable date give a default TnData, so a bad date does not stop the
// staging at this point.
TnData DataDocumentoKiv(const TnClientDataSet& cadastro, const char* nome) {
  const std::string texto = TextoCadastroKiv(cadastro, nome);
  if (texto.empty()) return TnData();
  try {
    return ValorDigitado(texto, {TnTipoCampo::Date}).ComoData();
  } catch (const std::exception&) {
    return TnData();
  }
}

// Text that cannot be read as an integer gives 0, the same as an empty field.
int InteiroDocumentoKiv(const TnClientDataSet& cadastro, const char* nome) {
  const std::string texto = TextoCadastroKiv(cadastro, nome);
  if (texto.empty()) return 0;
  try {
    return ValorDigitado(texto, {TnTipoCampo::Integer}).ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

void GravarModuloKiv(TnDMClientDataSet& dm) {
  // Post closes the edit in the dataset and Gravar then saves it, so the order matters.
  CamposOpcionaisKiv(dm.nClientDataSet());
  dm.nClientDataSet().Post();
  dm.Gravar();
}

// A JSON value as the text the portal meant.
std::string TextoJsonKiv(const nlohmann::json& v) {
  // Strings are taken without the quotes that dump would add. The number 3 becomes "3", true
  // becomes "true" and null becomes an empty text.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

}  // namespace

std::vector<TnRegistroDependenteKiv> DependentesDoDocumentoKiv(const std::string& childrens) {
  // Parsing without exceptions yields a discarded value for malformed text. That is neither string
  // nor array, so the function returns an empty list.
  nlohmann::json categorias = nlohmann::json::parse(childrens, nullptr, false);
  // The array may arrive wrapped as a JSON string that itself contains JSON, which needs a second
  // parse.
  if (categorias.is_string()) categorias = nlohmann::json::parse(categorias.get<std::string>(), nullptr, false);
  std::vector<TnRegistroDependenteKiv> dependentes;
  if (!categorias.is_array()) return dependentes;
  for (const nlohmann::json& categoria : categorias) {
    if (!categoria.is_object()) continue;
    // The qualification form is left out, so its records do not become dependants.
    if (TextoJsonKiv(categoria.value("name_regForm", nlohmann::json())) == kFormQualificacaoKiv) continue;
    const nlohmann::json registros = categoria.value("records", nlohmann::json::array());
    if (!registros.is_array()) continue;
    // Stays 0 when the count is missing or of another type, and the category then gives no
    // dependants.
    long long qtde = 0;
    const nlohmann::json q = categoria.value("qtde", nlohmann::json());
    if (q.is_number_integer()) qtde = q.get<long long>();
    else if (q.is_string()) qtde = std::atoll(q.get<std::string>().c_str());
    // The count limits the records but cannot exceed them: 3 records with "2" give 2, and with 5
    // give 3. A negative count is raised to 0 before the cast, which would otherwise turn it into
    // a huge unsigned number.
    const std::size_t quantos = std::min<std::size_t>(registros.size(), static_cast<std::size_t>(std::max(0LL, qtde)));
    for (std::size_t i = 0; i < quantos; ++i) {
      // A record that is not an object is dropped but still uses up one place of the count.
      if (!registros[i].is_object()) continue;
      TnRegistroDependenteKiv registro;
      // Names are normalised by the same function that GravarDependentes applies to the table's
      // fields, and that is how the two sides meet.
      for (const auto& [membro, valor] : registros[i].items()) registro[ChaveCampoImportacaoKiv(membro)] = TextoJsonKiv(valor);
      dependentes.push_back(std::move(registro));
    }
  }
  return dependentes;
}

TnIntegrarDocumentoKiv::TnIntegrarDocumentoKiv(int codigoEmpresa, const TnClientDataSet& cadastro,
                                               std::string childrens)
    : FCodigoEmpresa(codigoEmpresa), cadastro_(cadastro), childrens_(std::move(childrens)) {}

void TnIntegrarDocumentoKiv::IntegrarDocumento() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // Provisional: GravarPreliminar replaces it with the existing row's code when the admission is
  // already waiting.
  FCodigoFuncContr = bookkeeping::TneSocialUtil::PegarProximoCodigoFuncContr(FCodigoEmpresa);
  conexao.StartTransaction(1);
  try {
    // Must come first, since the other three steps use the contract code it leaves in
    // FCodigoFuncContr.
    GravarPreliminar();
    GravarDadosObrigatorios();
    GravarDadosNaoObrigatorios();
    GravarDependentes();
    conexao.Commit(1);
  } catch (...) {
    // A failing rollback is swallowed so that the error rethrown below is the one that stopped the
    // staging.
    try {
      conexao.RollBack(1);
    } catch (...) {
    }
    throw;
  }
}

void TnIntegrarDocumentoKiv::GravarPreliminar() {
  TnModuloPassoKiv dm("TnRuvDMFuncContratoPre", kSufixoPassoAdmissaoKiv);
  // The lookup uses the checker's masked form because the row's CPFFUNC is written through the
  // same checker.
  const std::string cpf = CPFDocumentoKiv(cadastro_);
  const bool novo = dm.AbrirLinha(
      kSQLPreliminarKiv, {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(FCodigoEmpresa))},
                          {"CPFFUNC", TnValor(cpf)},
                          {"DATAADM", TnValor(DataDocumentoKiv(cadastro_, "DATAADM"))},
                          {"CATEGESOCIAL", TnValor(static_cast<std::int16_t>(InteiroDocumentoKiv(cadastro_, "CATEGESOCIAL")))},
                          {"INTEGRADOFUNCCONTRATO", TnValor(std::string("0"))}});
  TnClientDataSet& ds = dm->nClientDataSet();
  // Keeping the waiting row's code makes the later steps edit its rows instead of adding a second
  // set.
  if (!novo) FCodigoFuncContr = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  // An existing row keeps its registration text, which may have been changed since it was first
  // staged.
  CopiarCadastroKiv(cadastro_, *dm, novo, {"MATRICULAESOCIAL"});
  if (novo) {
    // The copy leaves the contract code out, so a new row has none until it is set here.
    DefinirSeHaKiv(ds, "CODIGOFUNCCONTR", TnValor(FCodigoFuncContr));
    DefinirSeHaKiv(ds, "CODIGOFUNCCONTRIX", TnValor(FCodigoFuncContr));
  }
  // Without a registration from the document the contract code serves, so code 12 gives "12".
  if (VazioCampoKiv(ds, "MATRICULAESOCIAL")) DefinirSeHaKiv(ds, "MATRICULAESOCIAL", TnValor(std::to_string(FCodigoFuncContr)));
  DefinirSeHaKiv(ds, "CODIGOEMPRESA", TnValor(FCodigoEmpresa));
  // A result of 0 means no person was found for the CPF, and the person code is then left
  // untouched.
  if (const int pessoa = payroll::BuscarCodigoPessoaPorCPF(TnContextoHost::Atual().Conexao(),
                                                           TextoCadastroKiv(cadastro_, "CPFFUNC")))
    DefinirSeHaKiv(ds, "CODIGOFUNCPESSOA", TnValor(pessoa));
  // These control columns are set after the copy so that they prevail over document values under
  // the same names.
  DefinirSeHaKiv(ds, "TERMOCONSENTIMENTO", TnValor(0));
  DefinirSeHaKiv(ds, "DATAHORALCTO", TnValor(TnDataHora::Agora()));
  DefinirSeHaKiv(ds, "ORIGEMDADO", TnValor(3));
  DefinirSeHaKiv(ds, "ORIGEMADMISSAO", TnValor(2));
  DefinirSeHaKiv(ds, "CODIGOUSUARIO", TnValor(PegarCodigoUsuario()));
  DefinirSeHaKiv(ds, "SEQ", TnValor(1));
  DefinirSeHaKiv(ds, "GERARPRELIMINAR", TnValor(std::string("0")));
  // The name falls back in two steps: the document's NOMEFUNCGRAVA first, then the fixed text for
  // an import without a name.
  if (VazioCampoKiv(ds, "NOMEFUNC")) {
    const std::string grava = TextoCadastroKiv(cadastro_, "NOMEFUNCGRAVA");
    DefinirSeHaKiv(ds, "NOMEFUNC", TnValor(grava.empty() ? std::string(kNomeImportacaoSemNome) : grava));
  }
  GravarModuloKiv(*dm);
  // Read back from the saved row, so the following steps use the code it really carries.
  FCodigoFuncContr = ds.FieldByName("CODIGOFUNCCONTR").ComoInteger();
}

namespace {

// The required or optional data of the staged contract.
void GravarDadosAdmissaoKiv(const char* classe, const char* sql, const TnClientDataSet& cadastro, int empresa,
                            int contrato, bool obrigatorios) {
  TnModuloPassoKiv dm(classe, kSufixoPassoAdmissaoKiv);
  const bool novo = dm.AbrirLinha(sql, {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa))},
                                        {"CODIGOFUNCCONTR", TnValor(contrato)}});
  TnClientDataSet& ds = dm->nClientDataSet();
  // The empty list means that editing an existing row copies the same fields as filling a new one.
  CopiarCadastroKiv(cadastro, *dm, novo, {});
  // The required data holds the CPF as digits only, so 876.543.210-07 is stored as 87654321007,
  // unlike the masked preliminary record. The emptiness test also ensures that the field exists.
  if (obrigatorios && !VazioCampoKiv(ds, "CPFFUNC"))
    DefinirSeHaKiv(ds, "CPFFUNC", TnValor(SomenteDigitos(ds.FieldByName("CPFFUNC").ComoString())));
  DefinirSeHaKiv(ds, "CODIGOEMPRESA", TnValor(empresa));
  // Ties the row to the preliminary record, since the copy skips the document's own contract code.
  DefinirSeHaKiv(ds, "CODIGOFUNCCONTR", TnValor(contrato));
  if (obrigatorios) DefinirSeHaKiv(ds, "ESOCIALSITUACAO", TnValor(1));
  DefinirSeHaKiv(ds, "DATAHORALCTO", TnValor(TnDataHora::Agora()));
  DefinirSeHaKiv(ds, "ORIGEMDADO", TnValor(3));
  DefinirSeHaKiv(ds, "CODIGOUSUARIO", TnValor(PegarCodigoUsuario()));
  GravarModuloKiv(*dm);
}

}  // namespace

// The final true turns on the two extras of this table: the CPF reduced to digits and the
// ESOCIALSITUACAO value.
void TnIntegrarDocumentoKiv::GravarDadosObrigatorios() {
  GravarDadosAdmissaoKiv("TnRuvDMDadosObrigatoriosAdmissao", kSQLObrigatoriosKiv, cadastro_, FCodigoEmpresa,
                         FCodigoFuncContr, true);
}

// Same path as the required data, without the CPF and ESOCIALSITUACAO handling.
void TnIntegrarDocumentoKiv::GravarDadosNaoObrigatorios() {
  GravarDadosAdmissaoKiv("TnRuvDMDadosNaoObrigatoriosAdmissao", kSQLNaoObrigatoriosKiv, cadastro_, FCodigoEmpresa,
                         FCodigoFuncContr, false);
}

// The contract's drafts are replaced by the document's: a document staged
// again leaves one set.
void TnIntegrarDocumentoKiv::GravarDependentes() {
  // The deletion comes before the document is parsed, so a document without dependants also clears
  // the earlier drafts. It runs inside the transaction of IntegrarDocumento, and a later failure
  // brings the old drafts back.
  const TnSQLAdmissao exclusao = TnSQLCursoresAdmissao::New()->SQLExcluiDependenteRascunhoKiv(FCodigoEmpresa, FCodigoFuncContr);
  TnContextoHost::Atual().Conexao().Executar(exclusao.sql, exclusao.parametros);
  const std::vector<TnRegistroDependenteKiv> dependentes = DependentesDoDocumentoKiv(childrens_);
  if (dependentes.empty()) return;
  TnModuloPassoKiv dm("TnRuvDMDependenteRascunhoKiv", "");
  // The drafts were just deleted, so the statement opens the table's structure for appending
  // rather than rows to edit.
  dm->AbrirComSQL(kSQLDependentesKiv, {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(FCodigoEmpresa))},
                                       {"CODIGOFUNCCONTR", TnValor(FCodigoFuncContr)}});
  TnClientDataSet& ds = dm->nClientDataSet();
  int n = 0;
  for (const TnRegistroDependenteKiv& registro : dependentes) {
    ds.Append();
    CamposOpcionaisKiv(ds);
    for (int i = 0; i < ds.FieldCount(); ++i) {
      TnField& campo = ds.Fields(i);
      if (campo.Calculado()) continue;
      const std::string chave = ChaveCampoImportacaoKiv(campo.Nome());
      // The keys are assigned below; whatever the document gives under these names is ignored.
      if (chave == "CODIGOEMPRESA" || chave == "CODIGOFUNCCONTR" || chave == "CODIGODEPEND") continue;
      const auto valor = registro.find(chave);
      // An absent or blank member leaves the field as the new row set it up.
      if (valor == registro.end() || ApararEspacos(valor->second).empty()) continue;
      DefinirCampoKiv(campo, TnValor(valor->second));
    }
    DefinirSeHaKiv(ds, "CODIGOEMPRESA", TnValor(FCodigoEmpresa));
    DefinirSeHaKiv(ds, "CODIGOFUNCCONTR", TnValor(FCodigoFuncContr));
    // Drafts are numbered 1, 2, 3 in the order read from the document, across its categories.
    DefinirSeHaKiv(ds, "CODIGODEPEND", TnValor(++n));
    CamposOpcionaisKiv(ds);
    ds.Post();
  }
  // All the drafts are saved together once the loop has posted them to the dataset.
  dm->Gravar();
}

}  // namespace corvane
