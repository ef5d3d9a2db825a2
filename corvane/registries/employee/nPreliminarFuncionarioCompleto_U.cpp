// The preliminary admission (S-2190) of the CPF typed, offered and taken
// over by the complete registration, and the row checked against the one
// sent to eSocial before the new worker is saved.
//
// A preliminary admission is the admission's first step (FUNCCONTRATOPRE),
// free while no contract took it over (INTEGRADOFUNCCONTRATO '0'); it was
// sent when a processed S-2190 transaction names it (ESOCIALDADOSS2190).
#include "nPreliminarFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include <string>

#include "nRegrasCamposCadastro_U.h"
#include "platform/bookkeeping/nCadastroPreliminarESocial_U.h"
#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// The CPF is kept with its mask; an event's key may hold its digits alone.
// Both are asked for.
constexpr const char* kSQLPreliminarLivre = "FuncionarioINSPreliminar01";
constexpr const char* kSQLPreliminarLivreNaData = "FuncionarioINSPreliminar02";

#define TN_COLUNAS_PRELIMINAR                                                                                      \
  "P.NOMEFUNC, P.DATANASC, P.DATAADM, P.MATRICULAESOCIAL AS MATRICULA, P.CODIGOFUNCCONTR, P.CODIGOTIPOCONTR, "     \
  "P.CATEGESOCIAL, P.DIACONTREXP, P.DATACONTREXP1, P.DIAPRORROGCONTREXP, P.DATACONTREXP2, P.CODIGOTIPOFATO, "       \
  "P.CODIGOCARGO, P.TIPOSALARIO, P.VALORSAL FROM FUNCCONTRATOPRE P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND "    \
  "P.CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) AND P.INTEGRADOFUNCCONTRATO = '0' "
// The latest one first: the person is offered one.
constexpr const char* kTextoPreliminarLivre =
    "SELECT " TN_COLUNAS_PRELIMINAR "ORDER BY P.DATAADM DESC, P.CODIGOFUNCCONTR DESC";
constexpr const char* kTextoPreliminarLivreNaData =
    "SELECT " TN_COLUNAS_PRELIMINAR "AND P.DATAADM = :DATAADM ORDER BY P.CODIGOFUNCCONTR DESC";
#undef TN_COLUNAS_PRELIMINAR

// The contract data a preliminary admission on the simplified layout carries,
// taken over where it has them.
constexpr const char* kCamposContratoPreliminar[] = {"CODIGOTIPOCONTR", "CATEGESOCIAL", "CODIGOTIPOFATO",
                                                     "CODIGOCARGO", "TIPOSALARIO", "VALORSAL"};
constexpr const char* kCamposPrazoPreliminar[] = {"DIACONTREXP", "DIAPRORROGCONTREXP"};
constexpr const char* kCamposFimPrazoPreliminar[] = {"DATACONTREXP1", "DATACONTREXP2"};

TnParametros ParametrosCPF(int empresa, const std::string& cpf) {
  return {{"CODIGOEMPRESA", empresa}, {"CPFFUNC", cpf}, {"CPFDIGITOS", SomenteDigitos(cpf)}};
}

// Writes the row's value into the field; null leaves what the screen has.
void TomarSeDado(TnField& destino, const TnField& origem) {
  if (!origem.EhNulo()) destino.DefinirValor(origem.Valor().Converter(destino.Tipo()));
}

// ---------------------------------------------------------------- differences

// The screen's value against the preliminary admission's, one block of the
// list each; the first %s is the screen's.
struct TnDiferenca {
  const char* campo;   // on the screen
  const char* coluna;  // in the preliminary admission
  enum Comparacao { Texto, Data, Inteiro, Valor } comparacao;
  const char* rotulo;  // "Nome" gives "Nome Cadastro: " and "Nome Preliminar: "
};

// What identifies the worker and the contract in eSocial: a difference asks
// for the preliminary event's exclusion. The last four only on the
// simplified layout (with a preliminary admission sent on it).
constexpr TnDiferenca kDiferencasBloqueantes[] = {
    {"NOMEFUNCGRAVA", "NOMEFUNC", TnDiferenca::Texto, "Nome"},
    {"DATANASC", "DATANASC", TnDiferenca::Data, "Data Nasc"},
    {"DATAADM", "DATAADM", TnDiferenca::Data, "Data Admissão"},
    {"MATRICULAESOCIAL", "MATRICULAESOCIAL", TnDiferenca::Texto, "Matrícula"},
    {"CODIGOFUNCCONTR", "CODIGOFUNCCONTR", TnDiferenca::Texto, "Contrato Empregado"},
    {"CODIGOTIPOCONTR", "CODIGOTIPOCONTR", TnDiferenca::Inteiro, "Tipo Contrato"},
    {"CATEGESOCIAL", "CATEGESOCIAL", TnDiferenca::Inteiro, "Categoria eSocial"},
};
constexpr int kBloqueantesDeTodoLeiaute = 3;

// The contract's terms: confirmed by the person, rectified by the admission.
constexpr TnDiferenca kDiferencasContrato[] = {
    {"DIACONTREXP", "DIACONTREXP", TnDiferenca::Inteiro, "Dias Experiência"},
    {"DIAPRORROGCONTREXP", "DIAPRORROGCONTREXP", TnDiferenca::Inteiro, "Dias Prorrog"},
    {"CODIGOTIPOFATO", "CODIGOTIPOFATO", TnDiferenca::Inteiro, "Fato"},
    {"CODIGOCARGO", "CODIGOCARGO", TnDiferenca::Inteiro, "Cargo"},
    {"TIPOSALARIO", "TIPOSALARIO", TnDiferenca::Inteiro, "Tipo Salário"},
    {"VALORSAL", "VALORSAL", TnDiferenca::Valor, "Valor Salário"},
};

TnData DataOuZero(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

std::string TextoData(const TnField& f) {
  const TnData data = DataOuZero(f);
  return data.EhZero() ? std::string() : data.ParaTextoBR();
}

TnDecimal DecimalOuZeroCentavos(const TnField& f) { return f.EhNulo() ? TnDecimal() : f.Valor().ComoDecimal(2); }

// The block of one difference, empty when both agree. A number the
// preliminary admission does not carry is no difference.
std::string Diferenca(const TnDiferenca& d, const TnField& tela, const TnField& preliminar) {
  std::string deTela, dePreliminar, moeda;
  switch (d.comparacao) {
    case TnDiferenca::Texto:
      deTela = TextoAparadoDoCampo(tela);
      dePreliminar = TextoAparadoDoCampo(preliminar);
      if (deTela == dePreliminar) return {};
      break;
    case TnDiferenca::Data: {
      // Dates as dates: a date and the same date with a time, or written
      // another way, are the same day.
      if (DataOuZero(tela) == DataOuZero(preliminar)) return {};
      deTela = TextoData(tela);
      dePreliminar = TextoData(preliminar);
      break;
    }
    case TnDiferenca::Inteiro:
      if (preliminar.EhNulo() || InteiroDoCampo(tela) == InteiroDoCampo(preliminar)) return {};
      deTela = std::to_string(InteiroDoCampo(tela));
      dePreliminar = std::to_string(InteiroDoCampo(preliminar));
      break;
    case TnDiferenca::Valor:
      if (preliminar.EhNulo() || DecimalOuZeroCentavos(tela) == DecimalOuZeroCentavos(preliminar)) return {};
      deTela = FormatarExibicao(TnValor(DecimalOuZeroCentavos(tela)), "#,##0.00");
      dePreliminar = FormatarExibicao(TnValor(DecimalOuZeroCentavos(preliminar)), "#,##0.00");
      moeda = "R$ ";
      break;
  }
  return std::string(d.rotulo) + " Cadastro: " + moeda + deTela + " \r\n" + d.rotulo + " Preliminar: " + moeda +
         dePreliminar + "\r\n";
}

template <std::size_t N>
std::string Diferencas(const TnDiferenca (&lista)[N], std::size_t quantas, const TnClientDataSet& tela,
                       const TnClientDataSet& preliminar, std::size_t primeira = 0) {
  std::string texto;
  for (std::size_t i = primeira; i < quantas && i < N; ++i) {
    const std::string bloco =
        Diferenca(lista[i], tela.FieldByName(lista[i].campo), preliminar.FieldByName(lista[i].coluna));
    if (!bloco.empty()) texto += "\r\n" + bloco;
  }
  return texto;
}

bool Confirmou(const std::string& pergunta) {
  return nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

// Until the copy ends, what it writes does not offer the import again.
class TnImportando {
 public:
  explicit TnImportando(bool& importando) : importando_(importando) { importando_ = true; }
  ~TnImportando() { importando_ = false; }
  TnImportando(const TnImportando&) = delete;
  TnImportando& operator=(const TnImportando&) = delete;

 private:
  bool& importando_;
};

}  // namespace

std::string DiferencasIdentificacaoPreliminar(const TnClientDataSet& tela, const TnClientDataSet& enviado,
                                              bool simplificado, bool comNome) {
  const std::size_t quantas =
      simplificado ? std::size(kDiferencasBloqueantes) : static_cast<std::size_t>(kBloqueantesDeTodoLeiaute);
  return Diferencas(kDiferencasBloqueantes, quantas, tela, enviado, comNome ? 0 : 1);
}

std::string DiferencasContratoPreliminar(const TnClientDataSet& tela, const TnClientDataSet& enviado) {
  return Diferencas(kDiferencasContrato, std::size(kDiferencasContrato), tela, enviado);
}

bool TnPreliminarFuncionarioCompleto::FaltamDadosBasicos() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  return TextoAparadoDoCampo(ds.FieldByName("NOMEFUNCGRAVA")).empty() || DataOuZero(ds.FieldByName("DATANASC")).EhZero() ||
         DataOuZero(ds.FieldByName("DATAADM")).EhZero();
}

bool TnPreliminarFuncionarioCompleto::PreliminarEnviadoLeiauteAntigo(int codigoEmpresa, const std::string& cpf) const {
  return TneSocialUtil::PreliminarEnviadoLeiauteAntigo(codigoEmpresa, cpf);
}

// ---------------------------------------------------------------- import

// A copy of the row into the screen (a contract loaded) is not the person
// typing a CPF: nothing is offered then.
void TnPreliminarFuncionarioCompleto::ImportarCadastroPreliminar() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.Estado().importandoPreliminar || dm_.Reacoes().Suspensas() || !ds.EmEdicao() || !FaltamDadosBasicos()) return;
  const std::string cpf = TextoAparadoDoCampo(ds.FieldByName("CPFFUNC"));
  if (SomenteDigitos(cpf).empty()) return;
  const int empresa = dm_.Reacoes().EmpresaDaLinha();
  TnParametros p = ParametrosCPF(empresa, cpf);
  const TnData admissao = DataOuZero(ds.FieldByName("DATAADM"));
  const bool comData = !admissao.EhZero();
  if (comData) p.Adicionar("DATAADM", admissao);
  const auto preliminar = ExecutarSQL(comData ? kSQLPreliminarLivreNaData : kSQLPreliminarLivre, p, 1);
  if (preliminar->IsEmpty()) return;

  const TnImportando importando(dm_.Estado().importandoPreliminar);
  if (!Confirmou(kPerguntaImportarPreliminar)) return;
  const auto coluna = [&preliminar](const char* nome) -> const TnField& { return preliminar->FieldByName(nome); };
  // The union's days no longer move the term of the CPF's preliminary admission.
  dm_.Estado().cpfContratoPreliminar = cpf;
  TomarSeDado(ds.FieldByName("DATANASC"), coluna("DATANASC"));
  TomarSeDado(ds.FieldByName("DATAADM"), coluna("DATAADM"));
  if (TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa)) {
    // Sent on the old layout, it carries no registration nor contract of its own.
    if (!PreliminarEnviadoLeiauteAntigo(empresa, cpf)) {
      TomarSeDado(ds.FieldByName("MATRICULAESOCIAL"), coluna("MATRICULA"));
      TomarSeDado(ds.FieldByName("CODIGOFUNCCONTR"), coluna("CODIGOFUNCCONTR"));
    }
    for (const char* nome : kCamposContratoPreliminar) TomarSeDado(ds.FieldByName(nome), coluna(nome));
    {
      // The term as it was sent: neither the union's convention is asked
      // about nor its ends worked out again from the days.
      const TnReacoesSuspensas prazo(dm_);
      for (const char* nome : kCamposPrazoPreliminar) TomarSeDado(ds.FieldByName(nome), coluna(nome));
    }
    dm_.Reacoes().RecalcularFinsExperiencia(false);
    const TnReacoesSuspensas fins(dm_);
    for (const char* nome : kCamposFimPrazoPreliminar) TomarSeDado(ds.FieldByName(nome), coluna(nome));
  }
  TomarSeDado(ds.FieldByName("NOMEFUNCGRAVA"), coluna("NOMEFUNC"));
}

// ---------------------------------------------------------------- check before posting

// A new worker whose CPF has a preliminary admission sent to eSocial gives
// the same data, or the person confirms the differences. Differences in
// what identifies the worker ask for the preliminary event's exclusion,
// which the save records: recorded here, a save that fails afterwards would
// leave an exclusion of an event nothing replaces.
void TnPreliminarFuncionarioCompleto::ChecarDivergenciaPreliminar() {
  dm_.Estado().exclusaoPreliminar.reset();
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.Importacao() || !dm_.Reacoes().Inserindo()) return;
  const std::string cpf = TextoAparadoDoCampo(ds.FieldByName("CPFFUNC"));
  if (SomenteDigitos(cpf).empty()) return;
  const int empresa = dm_.Reacoes().EmpresaDaLinha();
  // Any sending of the CPF: a new worker has no preliminary admission of its own.
  const auto preliminar = TnSQLeSocialS2190::PegarSqlCadastroPreliminar(empresa, cpf, TnData(), {}, 0);
  const auto enviado = ExecutarSQL(preliminar.sql, preliminar.parametros, 1);
  if (enviado->IsEmpty()) return;

  const bool simplificado =
      TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa) && !PreliminarEnviadoLeiauteAntigo(empresa, cpf);
  const std::string divergencias = DiferencasIdentificacaoPreliminar(ds, *enviado, simplificado, true);
  const auto recusar = [] { throw EnField("DATANASC", kMsgMesmosDadosPreliminar); };
  const auto perguntar = [](const std::string& diferencas) {
    return Confirmou(kPerguntaDivergenciaPreliminar + diferencas + "\r\n" + kPerguntaConfirmaRetificacao);
  };
  if (divergencias.empty()) {
    const std::string doContrato =
        simplificado ? DiferencasContratoPreliminar(ds, *enviado) : std::string();
    if (!doContrato.empty() && !perguntar(doContrato)) recusar();
    return;
  }
  if (!perguntar(divergencias)) recusar();
  const TnField& admissao = ds.FieldByName("DATAADM");
  // Today counts: the admission is reported on time only before it starts.
  if (!admissao.EhNulo() && admissao.ComoData() <= TnData::Hoje() && !Confirmou(kPerguntaForaDoPrazo)) recusar();
  dm_.Estado().exclusaoPreliminar = TnRuvDMFuncionarioINS::TnPreliminarEnviado{enviado->FieldByName("CPFFUNC").ComoString(),
                                            TextoAparadoDoCampo(enviado->FieldByName("MATRICULAESOCIAL")),
                                            InteiroDoCampo(enviado->FieldByName("CODIGOFUNCCONTR"))};
}

// The transactions are those of the preliminary admission as it was sent
// (its own registration and contract, which the screen may have changed).
bool TnPreliminarFuncionarioCompleto::ExcluirContratoPreliminar() {
  if (!dm_.Estado().exclusaoPreliminar) return false;
  const TnRuvDMFuncionarioINS::TnPreliminarEnviado enviado = *dm_.Estado().exclusaoPreliminar;
  const int preparadas = PrepararExclusaoPreliminarEnviado(eSocialRuv(), dm_.Reacoes().EmpresaDaLinha(), enviado.cpf,
                                                          enviado.matricula, enviado.contrato);
  dm_.Estado().exclusaoPreliminar.reset();
  if (preparadas == 0) return false;
  dm_.Estado().excluiuContratoPreliminar = true;
  dm_.Estado().cpfContratoPreliminar.clear();
  return true;
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPreliminar() {
  return {{kSQLPreliminarLivre, kTextoPreliminarLivre},
          {kSQLPreliminarLivreNaData, kTextoPreliminarLivreNaData}};
}

bool TnPreliminarFuncionarioCompleto::ExclusaoPreliminarPendente() const {
  return dm_.Estado().exclusaoPreliminar.has_value();
}

}  // namespace corvane
