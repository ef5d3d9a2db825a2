/*
 * Carries the first page's data to the later wizard pages by two routes: the wizard's shared
 * values and updates of the staged rows. RepassarDadosIniciaisAdmissao puts each value into the
 * shared values and offers it to TnAtualizacaoPassos, which sorts it into the required row, the
 * optional row, both or neither. Members of the import JSON follow the same path, and only then do
 * the collected updates run together. SondarPassosAdmissao works the other way, reading the staged
 * rows to set the controller's flags and, in the cloud mode, the shared values.
 */
#include "nRuvRepasseDadosIniciaisAdmissao_U.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvSQLCursoresAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {

using namespace fw;

namespace {

// Decides which staged row takes a value besides the shared values; SoCompartilhado keeps it out
// of both updates.
enum class TnDestinoRepasse { Obrigatorio, NaoObrigatorio, Ambos, SoCompartilhado };

// A shared value with the column kind of the staged table(s) it enters.
struct TnValorRepasse {
  // Serves both as the shared value's key and as the column name in the staged row.
  const char* chave;
  TnDestinoRepasse destino;
  TnTipoCampo tipo;
};

// The members of the import JSON the later pages know; the first three
// enter the optional row too.
constexpr TnValorRepasse kMembrosJSONRepasse[] = {
    {"SIGLAESTADO", TnDestinoRepasse::NaoObrigatorio, TnTipoCampo::String},
    {"SEXO", TnDestinoRepasse::NaoObrigatorio, TnTipoCampo::SmallInt},
    {"NACIONALIDADE", TnDestinoRepasse::NaoObrigatorio, TnTipoCampo::SmallInt}};
// These reach the shared values only; no staged column is updated from them here.
constexpr const char* kMembrosJSONSoCompartilhados[] = {
    "CODIGOTIPOLOGRAD", "ENDERFUNC",      "NUMEROENDER",    "COMPLENDER",  "BAIRROFUNC",   "CODIGOMUNIC",
    "CEPFUNC",          "TIPOVINCULO",    "LOGRADFUNC",     "RACACOR",     "DEFFISICA",    "DEFVISUAL",
    "DEFAUDITIVA",      "DEFMENTAL",      "DEFINTELECTUAL", "DEFREABILITADO", "DEFOBS",    "EXPEDCTPS",
    "NUMEROCTPS",       "SERIECTPS",      "SIGLAESTADOCTPS", "DATACADPIS", "PAISORIGEM",   "BRPDHPPP",
    "DATAOPCAOFGTS",    "SINDICALIZADO",  "DESCMENSSIND",   "MESCONTRIBSIND"};

std::string GlobalRepasse(const char* nome) { return std::string(ApararEspacos(PegarValorExternalVar(nome))); }

// The two updates, filled column by column.
class TnAtualizacaoPassos {
 public:
  TnAtualizacaoPassos()
      : obrigatorio_(TnSQLGenerator::New("DADOSOBRIGATORIOSADMISSAO", TnSQLGenerator::kUpdate)),
        naoObrigatorio_(TnSQLGenerator::New("DADOSNAOOBRIGATORIOSADMISSAO", TnSQLGenerator::kUpdate)) {}

  // A value blank after trimming never enters an update.
  void Coluna(const char* coluna, TnDestinoRepasse destino, TnTipoCampo tipo, const std::string& texto) {
    // Skipping blanks means an update leaves the staged column as it is instead of emptying it.
    if (destino == TnDestinoRepasse::SoCompartilhado || ApararEspacos(texto).empty()) return;
    TnValor valor;
    if (tipo == TnTipoCampo::Date) {
      const auto data = TnData::LerBR(ApararEspacos(texto));
      // A text that is not a valid date is left out of the update, although the caller has already
      // shared it.
      if (!data) return;
      valor = TnValor(*data);
    } else if (tipo == TnTipoCampo::String || tipo == TnTipoCampo::FixedChar) {
      valor = TnValor(std::string(ApararEspacos(texto)));
    } else {
      valor = TnValor(InteiroDoTextoWizard(texto));
    }
    // The two tests exclude one destination each, so Ambos passes both and its value enters both
    // updates.
    if (destino != TnDestinoRepasse::NaoObrigatorio) {
      obrigatorio_->Campo(coluna, valor, tipo);
      temObrigatorio_ = true;
    }
    if (destino != TnDestinoRepasse::Obrigatorio) {
      naoObrigatorio_->Campo(coluna, valor, tipo);
      temNaoObrigatorio_ = true;
    }
  }

  // Runs the collected updates as one unit, so a failure in either leaves both rows unchanged. It
  // does nothing when the company or contract is 0 or when no column was collected.
  void Executar(int empresa, int contrato) {
    if (empresa == 0 || contrato == 0 || (!temObrigatorio_ && !temNaoObrigatorio_)) return;
    TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
    conexao.StartTransaction(1);
    try {
      TConvBlockCommand bloco(conexao);
      bloco.LimparCommands();
      // A generator without columns is replaced by null and skipped, as it would have nothing to
      // set. The keys are added only here, after the columns are known.
      for (auto* gerador : {temObrigatorio_ ? obrigatorio_.get() : nullptr,
                            temNaoObrigatorio_ ? naoObrigatorio_.get() : nullptr}) {
        if (!gerador) continue;
        gerador->Condicao("CODIGOEMPRESA", TnValor(empresa), TnTipoCampo::SmallInt)
            .Condicao("CODIGOFUNCCONTR", TnValor(contrato), TnTipoCampo::Integer);
        gerador->AdicionarEm(bloco);
      }
      bloco.ExecutarTodos();
      conexao.Commit(1);
    } catch (const std::exception& e) {
      // The check avoids rolling back a transaction that is no longer open when the exception
      // arrives.
      if (conexao.InTransaction(1)) conexao.RollBack(1);
      throw std::runtime_error(std::string(kMsgFalhaAtualizarDadosAdmissao) + "\r\n" + e.what());
    }
  }

 private:
  std::unique_ptr<TnSQLGenerator> obrigatorio_;
  std::unique_ptr<TnSQLGenerator> naoObrigatorio_;
  // Set with the first column accepted for that table; Executar relies on it to leave out an empty
  // update.
  bool temObrigatorio_ = false;
  bool temNaoObrigatorio_ = false;
};

// A member's text: strings as they are, numbers written plainly, anything
// else (objects, arrays, null) none.
std::string TextoMembroRepasse(const nlohmann::json& v) {
  // Examples: "SP" stays SP, 12 gives "12", 1.5 gives "1.5" and true gives "1". The empty text for
  // other kinds makes the caller treat the member as absent.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return v.dump();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  return {};
}

// The import JSON's known members: each present and not empty enters the
// shared values, and the optional row's columns unless blank.
void RepassarJSONImportacoes(report::IWizardControl& wizard, TnAtualizacaoPassos& atualizacao,
                             const std::string& json) {
  if (ApararEspacos(json).empty()) return;
  // With exceptions turned off, malformed text comes back as a discarded value, so a bad import is
  // ignored and the hand-over goes on.
  const nlohmann::json objeto = nlohmann::json::parse(json, nullptr, false);
  if (objeto.is_discarded() || !objeto.is_object()) return;
  const auto membro = [&objeto](const char* nome) -> std::string {
    const auto it = objeto.find(nome);
    return it == objeto.end() ? std::string() : TextoMembroRepasse(*it);
  };
  for (const TnValorRepasse& m : kMembrosJSONRepasse) {
    const std::string texto = membro(m.chave);
    // An empty member keeps the shared value already there. One made only of spaces passes this
    // test and is shared, but Coluna drops it from the update.
    if (texto.empty()) continue;
    wizard.SetValor(m.chave, texto);
    atualizacao.Coluna(m.chave, m.destino, m.tipo, texto);
  }
  for (const char* chave : kMembrosJSONSoCompartilhados)
    if (const std::string texto = membro(chave); !texto.empty()) wizard.SetValor(chave, texto);
}

// Probes one staged row. The flag is set in every mode, while the shared values are filled only in
// the cloud mode, with a wizard given and a row found.
void SondarPassoAdmissao(report::IWizardControl* wizard, const std::string& sql, const char* chave, bool& gravado,
                         int empresa, int contrato) {
  auto linha = ExecutarSQL(sql, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}});
  gravado = !linha->IsEmpty();
  if (!EhCloud() || !wizard || linha->IsEmpty()) return;
  wizard->SetValor(chave, "true");
  for (int i = 0; i < linha->FieldCount(); ++i) {
    const TnField& f = linha->Fields(i);
    // Keys are upper-cased to match the names used elsewhere for shared values, and a null column
    // is shared as an empty text, replacing what was there.
    wizard->SetValor(EmMaiusculas(f.Nome()), f.EhNulo() ? std::string() : f.Text());
  }
}

}  // namespace

std::string MesDescontoSindicalAdmissao(int codigoSind) {
  if (codigoSind <= 0) return "1";
  // The inner query repeats the kind filter so that a newer row of another kind cannot hide the
  // latest one of kind 2. With kind 2 rows from 2022 and 2024 and another kind from 2025, the 2024
  // row is read.
  auto linha = ExecutarSQL(
      "SELECT S.DESCONTADMASSISTENCIAL FROM SINDCONTRIB S WHERE S.CODIGOSIND = :SIND AND S.CONTRIBSIND = 2 "
      "AND S.DATAINICIAL = (SELECT MAX(M.DATAINICIAL) FROM SINDCONTRIB M WHERE M.CODIGOSIND = :SIND "
      "AND M.CONTRIBSIND = 2)",
      {{"SIND", codigoSind}});
  // A row whose month is null or blank gives the same "1" as no row at all.
  if (linha->IsEmpty() || linha->Fields(0).EhNulo()) return "1";
  const std::string mes(ApararEspacos(linha->Fields(0).ComoString()));
  return mes.empty() ? "1" : mes;
}

// The wizard may be null, in which case only the controller's flags are refreshed. The two rows
// are probed independently, so one may exist without the other.
void SondarPassosAdmissao(report::IWizardControl* wizard, int codigoEmpresa, int codigoFuncContr) {
  const auto sqls = TnSQLCursoresAdmissao::New();
  TnruvOControleAdmissao& controle = ControleAdmissao();
  SondarPassoAdmissao(wizard, sqls->RetornaSQLCursorDadosObrigatorios(), "EHREGISTRODADOOBRIGATORIO",
                      controle.obrigatorioGravado, codigoEmpresa, codigoFuncContr);
  SondarPassoAdmissao(wizard, sqls->RetornaSQLCursorDadosNaoObrigatorios(), "EHREGISTRODADONAOOBRIGATORIO",
                      controle.naoObrigatorioGravado, codigoEmpresa, codigoFuncContr);
}

void RepassarDadosIniciaisAdmissao(report::IWizardControl& wizard, const TnDadosIniciaisRepasse& dados) {
  using enum TnDestinoRepasse;
  // One read of the contract type supplies both TIPOCONTR and BOLSISTA below.
  const TnTipoContratoLido tipo = LerTipoContrato(TnContextoHost::Atual().Conexao(), dados.codigoTipoContr);
  // Each text is used twice, as the shared value and as the source of the typed column. A category
  // of 101 is shared as "101" and enters both rows as a number. A category of 0 becomes "0", which
  // is not blank and so is written too, whereas a zero admission date becomes an empty text and
  // leaves DATAADM alone.
  const struct {
    const char* chave;
    TnDestinoRepasse destino;
    TnTipoCampo tipo;
    std::string texto;
  } valores[] = {
      {"REGISTROINFORM", Obrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gRegistroInformat")},
      {"UTILCONTABILIZA", Obrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gContabiliza")},
      {"GUTILFUNCAO", Obrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gUtilFuncao")},
      {"GUTILREFEICAO", NaoObrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gUtilRefeicao")},
      {"GUTILVALETRANSP", NaoObrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gUtilValeTransp")},
      {"GUTILCALCPROF", Obrigatorio, TnTipoCampo::SmallInt, GlobalRepasse("gUtilCalcProf")},
      {"CODIGOUSUARIO", SoCompartilhado, TnTipoCampo::Integer,
       std::to_string(TnContextoHost::Atual().CodigoUsuario())},
      {"TIPOCONTR", Ambos, TnTipoCampo::String, tipo.tipoContr},
      {"BOLSISTA", NaoObrigatorio, TnTipoCampo::String, tipo.bolsista ? "1" : "0"},
      {"CPFFUNC", Obrigatorio, TnTipoCampo::String, SomenteDigitos(dados.cpf)},
      {"SINDDESCONTAMES", Obrigatorio, TnTipoCampo::SmallInt, MesDescontoSindicalAdmissao(dados.codigoSind)},
      {"DATAADM", Obrigatorio, TnTipoCampo::Date, dados.dataAdm.EhZero() ? std::string() : dados.dataAdm.ParaTextoBR()},
      {"CATEGESOCIAL", Ambos, TnTipoCampo::SmallInt, std::to_string(dados.categESocial)},
  };
  TnAtualizacaoPassos atualizacao;
  // Blank texts are still shared, so a later page does not see a value left from an earlier
  // hand-over.
  for (const auto& v : valores) {
    wizard.SetValor(v.chave, v.texto);
    atualizacao.Coluna(v.chave, v.destino, v.tipo, v.texto);
  }
  // Must come before Executar, because it may add columns to the optional row's update.
  RepassarJSONImportacoes(wizard, atualizacao, dados.jsonImportacoes);
  // Runs last, so the shared values are already set if the update fails and raises.
  atualizacao.Executar(dados.codigoEmpresa, dados.codigoFuncContr);
}

}  // namespace corvane
