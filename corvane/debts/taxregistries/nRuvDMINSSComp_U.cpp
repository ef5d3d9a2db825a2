#include "nRuvDMINSSComp_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// A credit belongs to the registry here while its company has no
// cross-compensation date or one after the credit's competence.
#define CREDITO_CLASSICO(I)                                                                           \
  "EXISTS (SELECT 1 FROM CFGEMPRESARUV C WHERE C.CODIGOEMPRESA = " I ".CODIGOEMPRESA AND "              \
  "(C.DATACOMPENSACAOCRUZADA IS NULL OR C.DATACOMPENSACAOCRUZADA > " I ".COMPET))"

constexpr TnFatosClasse kFatosINSSComp{
    .categoria = menu::kImpostosINSSGPS,
    .caption = "Compensação",
    .ordem = 30,
    .tabela = "INSSCOMP",
    .sql = "SELECT T.* FROM INSSCOMP T WHERE " CREDITO_CLASSICO("T") " ORDER BY T.CODIGOEMPRESA, T.CODIGOINSSCOMP"};
constexpr TnFatosClasse kFatosConsultaINSSComp = ConsultaDe(
    kFatosINSSComp,
    {.categoria = menu::kConsultaImpostosINSSGPS,
     .caption = "INSS Compensação",
     .ordem = 30,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, E.NOMEESTAB, O.DESCRORGAN, O.CENTRAL, X.NOMEOUTEMP FROM INSSCOMP T "
            "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA AND E.CODIGOESTAB = T.CODIGOESTAB "
            "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = T.CODIGOEMPRESA AND O.CODIGOESTAB = T.CODIGOESTAB AND "
            "O.CLASSIFORGAN = T.CLASSIFORGAN "
            "LEFT JOIN OUTRAEMPRESA X ON X.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "WHERE " CREDITO_CLASSICO("T") " ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOINSSCOMP"});

// The offsets of the registry's credits.
#define DETALHE_CLASSICO                                                                               \
  "EXISTS (SELECT 1 FROM INSSCOMP I WHERE I.CODIGOEMPRESA = T.CODIGOEMPRESA AND "                       \
  "I.CODIGOINSSCOMP = T.CODIGOINSSCOMP AND " CREDITO_CLASSICO("I") ")"

constexpr TnFatosClasse kFatosINSSCompDet{
    .categoria = menu::kImpostosINSSGPS,
    .caption = "Compensações",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMINSSComp",
    .tabela = "INSSCOMPDET",
    .sql = "SELECT T.* FROM INSSCOMPDET T WHERE " DETALHE_CLASSICO
           " ORDER BY T.CODIGOEMPRESA, T.CODIGOINSSCOMP, T.COMPETCOMP, T.ORDEM, T.TIPOGPS"};
constexpr TnFatosClasse kFatosConsultaINSSCompDet = ConsultaDe(
    kFatosINSSCompDet,
    {.categoria = menu::kConsultaImpostosINSSGPS,
     .caption = "Detalhe I.N.S.S. Compensação (Valores já compensados)",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOINSSCOMP, T.ORDEM, T.COMPETCOMP, T.TIPOGPS, T.VALORCOMP, "
            "T.SALDOCORRIG, T.SALDOCOMPCORRIG FROM INSSCOMPDET T WHERE " DETALHE_CLASSICO
            " ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOINSSCOMP, T.ORDEM, T.COMPETCOMP, T.TIPOGPS"});

constexpr TnFatosClasse kFatosINSSCompCruzada{
    .categoria = menu::kImpostosINSSGPS,
    .caption = "Compensações",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMINSSCompCruz",
    .tabela = "INSSCOMPCRUZADA",
    .sql = "SELECT T.* FROM INSSCOMPCRUZADA T ORDER BY T.CODIGOEMPRESA, T.CODIGOINSSCOMP, T.COMPETCOMP"};

#undef DETALHE_CLASSICO
#undef CREDITO_CLASSICO

constexpr const char* kOrigemCalculada = "1";
constexpr const char* kRealizadaSomenteSefip = "2";

std::string TextoDMINSSComp(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  if (!f || f->EhNulo()) return {};
  return std::string(ApararEspacos(f->ComoString()));
}

std::int64_t Inteiro64OuZero(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInt64(); }

// The calculation's row marked "Sim - Somente Sefip".
bool Protegido(const std::string& origemDado, const std::string& compensRealiz) {
  return origemDado == kOrigemCalculada && compensRealiz == kRealizadaSomenteSefip;
}

// A detail's dataset is read-only exactly while its row is protected, and
// its insert, edit and delete actions follow.
void SomenteLeitura(TnDMClientDataSet& dm, bool somenteLeitura) {
  dm.nClientDataSet().ReadOnly = somenteLeitura;
  HabilitaDesabilitaActions(dm.ActionsDataSet(),
                            {TnDataSetAction::Insert, TnDataSetAction::Delete, TnDataSetAction::Edit},
                            !somenteLeitura);
}

// The warning of a protected credit, then a silent cancel.
[[noreturn]] void RecusarGeradoAutomaticamente() {
  nMessageDlg(kMsgRegistroGeradoAutomaticamente, TnTipoDialogo::Aviso, {"OK"});
  Abort();
}

void ChecarExclusaoCredito(const TnClientDataSet& ds, bool temDetalhe) {
  if (!CreditoINSSCompAlteravel(ds)) RecusarGeradoAutomaticamente();
  if (temDetalhe) {
    nMessageDlg(kMsgExcluaDetalhamento, TnTipoDialogo::Aviso, {"OK"});
    Abort();
  }
}

bool TemDetalhe(const TnClientDataSet& ds) {
  return PegarTemRegistro("INSSCOMPDET", "CODIGOINSSCOMP",
                          "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOINSSCOMP = :C",
                          TnParametros{{"E", Inteiro64OuZero(ds.FieldByName("CODIGOEMPRESA"))},
                                       {"S", Inteiro64OuZero(ds.FieldByName("CODIGOESTAB"))},
                                       {"C", Inteiro64OuZero(ds.FieldByName("CODIGOINSSCOMP"))}});
}

}  // namespace

bool CreditoINSSCompAlteravel(const TnClientDataSet& credito) {
  return !Protegido(TextoDMINSSComp(credito, "ORIGEMDADO"), TextoDMINSSComp(credito, "COMPENSREALIZ"));
}

// ---------------------------------------------------------------- credits

void TnRuvDMINSSComp::DataModuleCreate() {
  TnRuvDMCadBase::DataModuleCreate();
  AddInfoDetalhe(InfoDetalheCompensacoes());
}

TnInfoDetalhe TnRuvDMINSSComp::InfoDetalheCompensacoes() const {
  return {"TnRuvDMINSSCompDet", "CODIGOEMPRESA;CODIGOINSSCOMP", "CODIGOEMPRESA;CODIGOINSSCOMP", "DET",
          "Compensações"};
}

bool TnRuvDMINSSComp::RegistroPodeSerAlterado() const { return CreditoINSSCompAlteravel(nClientDataSet()); }

bool TnRuvDMINSSComp::TemRegistroINSSCompDet() const { return TemDetalhe(nClientDataSet()); }

// Each only while the column is empty (a new row asks for all of them).
void TnRuvDMINSSComp::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadBase::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  for (const char* nome : {"PERCCOMPENS", "COMPENSREALIZ", "ORIGEMDADO", "COMPETINISEFIP", "COMPETFINSEFIP"}) {
    TnField& f = ds.FieldByName(nome);
    if ((campo && campo != &f) || !f.EhNulo()) continue;
    const std::string_view n = nome;
    if (n == "PERCCOMPENS") {
      f.DefinirValor(TnDecimal(30));
    } else if (n == "COMPENSREALIZ") {
      f.DefinirValor(std::string("0"));
    } else if (n == "ORIGEMDADO") {
      f.DefinirValor(std::int16_t{static_cast<std::int16_t>(Importacao() ? 3 : 2)});
    } else if (const TnField& compet = ds.FieldByName("COMPET"); !compet.EhNulo()) {
      f.DefinirValor(compet.ComoData());
    }
  }
}

// The Sefip range starts as the competence once it is typed.
void TnRuvDMINSSComp::nClientDataSetChange(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetChange(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo.Nome() != "COMPET" || !ds.EmEdicao()) return;
  for (const char* c : {"COMPETINISEFIP", "COMPETFINSEFIP"}) ConfigurarAutoValor(&ds.FieldByName(c));
}

void TnRuvDMINSSComp::ValidarDado() {
  TnRuvDMCadBase::ValidarDado();
  ChecarCompetenciasSefip();
  if (!Importacao()) {
    ConfirmarPercentual();
    ConfirmarOrganogramaCentralizado();
  }
  if (!RegistroPodeSerAlterado()) RecusarGeradoAutomaticamente();
}

void TnRuvDMINSSComp::ChecarCompetenciasSefip() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& ini = ds.FieldByName("COMPETINISEFIP");
  const TnField& fin = ds.FieldByName("COMPETFINSEFIP");
  if (!ini.EhNulo() && !fin.EhNulo() && ini.ComoData() > fin.ComoData())
    throw EnField("COMPETINISEFIP", kMsgSefipIniMaiorFin);
}

void TnRuvDMINSSComp::ConfirmarPercentual() {
  const TnField& perc = nClientDataSet().FieldByName("PERCCOMPENS");
  const TnDecimal valor = perc.EhNulo() ? TnDecimal() : perc.ComoDecimal();
  if (valor == TnDecimal(30) || valor == TnDecimal(100)) return;
  if (nMessageDlg(kMsgPercCompensDiferente, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

// A centralised unit (CENTRAL 2) is not integrated into the GPS.
void TnRuvDMINSSComp::ConfirmarOrganogramaCentralizado() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::string classif = TextoDMINSSComp(ds, "CLASSIFORGAN");
  if (classif.empty()) return;
  const TnValor central = PegarValorCampo(
      "ORGANOGRAMA", "CENTRAL", "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CLASSIFORGAN = :C",
      TnParametros{{"E", Inteiro64OuZero(ds.FieldByName("CODIGOEMPRESA"))},
                   {"S", Inteiro64OuZero(ds.FieldByName("CODIGOESTAB"))},
                   {"C", ds.FieldByName("CLASSIFORGAN").ComoString()}});
  if (central.EhNulo() || std::string(ApararEspacos(central.ComoString())) != "2") return;
  if (nMessageDlg(kMsgOrganCentralizado, TnTipoDialogo::Aviso, {"Não", "Sim"}) != 1) Abort();
}

void TnRuvDMINSSComp::nClientDataSetBeforeDelete() {
  TnRuvDMCadBase::nClientDataSetBeforeDelete();
  ChecarExclusaoCredito(nClientDataSet(), RegistroPodeSerAlterado() && TemRegistroINSSCompDet());
}

// ---------------------------------------------------------------- credits lookup

void TnRuvDCINSSComp::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEESTAB;CODIGOINSSCOMP");
}

void TnRuvDCINSSComp::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  CorrigirDisplayLabel("CENTRAL");
  const std::pair<const char*, const char*> rotulos[] = {
      {"NOMEESTAB", "Nome Filial"}, {"DESCRORGAN", "Descrição Organograma"}, {"CENTRAL", "Centralizadora"},
      {"NOMEOUTEMP", "Nome Outra Empresa"}};
  for (const auto& [campo, rotulo] : rotulos)
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayLabel = rotulo;
}

// From the chosen competence on, and every credit not fully realised
// whatever its competence.
std::optional<std::string> TnRuvDCINSSComp::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (!IguaisSemCaixa(nome.nome, "Compet_MAIORIGUAL")) return TnDMConsulta::CondicaoSelecao(nome, alias);
  return "((" + TextoCondicaoSelecao(nome, alias) + ") OR (" + alias + ".COMPENSREALIZ = '0'))";
}

// ---------------------------------------------------------------- offsets

TnRuvDMINSSCompDet::TnRuvDMINSSCompDet() = default;
TnRuvDMINSSCompDet::~TnRuvDMINSSCompDet() = default;

const TnClientDataSet& TnRuvDMINSSCompDet::DadosCredito() {
  const TnClientDataSet& ds = nClientDataSet();
  curDadosINSSComp_ = Contexto().Conexao().Abrir(
      "SELECT CODIGOESTAB, CLASSIFORGAN, CODIGOOUTEMP, COMPET, COMPENSREALIZ, ORIGEMDADO FROM INSSCOMP "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOINSSCOMP = :CODIGOINSSCOMP",
      TnParametros{{"CODIGOEMPRESA", Inteiro64OuZero(ds.FieldByName("CODIGOEMPRESA"))},
                   {"CODIGOINSSCOMP", Inteiro64OuZero(ds.FieldByName("CODIGOINSSCOMP"))}});
  return *curDadosINSSComp_;
}

void TnRuvDMINSSCompDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (ds.EmEdicao() && (!campo || campo == &origem))
    origem.DefinirValor(std::int16_t{static_cast<std::int16_t>(Importacao() ? 3 : 2)});
}

void TnRuvDMINSSCompDet::ValidarDado() {
  if (EhCloud()) NumerarOrdemNaNuvem();
  TnDMClientDataSet::ValidarDado();
  ChecarCompensacaoCruzada();
}

// Several cloud sessions write offsets at once: the order is the next free
// one of the credit, month and GPS kind when the row is saved.
void TnRuvDMINSSCompDet::NumerarOrdemNaNuvem() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPETCOMP");
  const std::int64_t ordem = PegarProximoCodigo(
      "INSSCOMPDET", "ORDEM", "CODIGOEMPRESA = :E AND CODIGOINSSCOMP = :C AND COMPETCOMP = :M AND TIPOGPS = :G",
      TnParametros{{"E", Inteiro64OuZero(ds.FieldByName("CODIGOEMPRESA"))},
                   {"C", Inteiro64OuZero(ds.FieldByName("CODIGOINSSCOMP"))},
                   {"M", compet.EhNulo() ? TnValor() : TnValor(compet.ComoData())},
                   {"G", Inteiro64OuZero(ds.FieldByName("TIPOGPS"))}},
      1, 9999);
  ds.FieldByName("ORDEM").DefinirValor(std::int16_t{static_cast<std::int16_t>(ordem)});
}

// Under cross compensation an offset is taken where its credit arose.
void TnRuvDMINSSCompDet::ChecarCompensacaoCruzada() {
  const TnClientDataSet& credito = DadosCredito();
  if (credito.IsEmpty() || credito.FieldByName("COMPET").EhNulo()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (!EmpresaConfigParaCompCruzada(static_cast<int>(Inteiro64OuZero(ds.FieldByName("CODIGOEMPRESA"))),
                                    credito.FieldByName("COMPET").ComoData()))
    return;
  if (Inteiro64OuZero(ds.FieldByName("CODIGOESTAB")) != Inteiro64OuZero(credito.FieldByName("CODIGOESTAB")))
    throw EnField("CODIGOESTAB", kMsgCompCruzadaFilial);
  if (TextoDMINSSComp(ds, "CLASSIFORGAN") != TextoDMINSSComp(credito, "CLASSIFORGAN"))
    throw EnField("CLASSIFORGAN", kMsgCompCruzadaOrganograma);
  if (Inteiro64OuZero(ds.FieldByName("CODIGOOUTEMP")) != Inteiro64OuZero(credito.FieldByName("CODIGOOUTEMP")))
    throw EnField("CODIGOOUTEMP", kMsgCompCruzadaOutraEmpresa);
}

void TnRuvDMINSSCompDet::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AtualizarSomenteLeitura();
}

// A detail reads its rows again when the master moves: its cursor is on
// another row then too.
void TnRuvDMINSSCompDet::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  AtualizarSomenteLeitura();
}

// The calculation's offsets of a protected credit are kept as written.
void TnRuvDMINSSCompDet::AtualizarSomenteLeitura() {
  if (!SegueProtecaoDoCredito()) return;
  const TnClientDataSet& ds = nClientDataSet();
  bool protegido = false;
  if (!ds.IsEmpty()) {
    const TnClientDataSet& credito = DadosCredito();
    protegido = TextoDMINSSComp(ds, "ORIGEMDADO") == kOrigemCalculada && !credito.IsEmpty() &&
                Protegido(TextoDMINSSComp(credito, "ORIGEMDADO"), TextoDMINSSComp(credito, "COMPENSREALIZ"));
  }
  SomenteLeitura(*this, protegido);
}

// ---------------------------------------------------------------- cross-compensation monthly rows

void TnRuvDMINSSCompCruzada::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMINSSCompCruzDet", "CODIGOEMPRESA;CODIGOINSSCOMP;COMPETCOMP",
                  "CODIGOEMPRESA;CODIGOINSSCOMP;COMPETCOMP", "CruzDet", "Compensações"});
}

// A detail whose registry is not installed is simply not offered.
bool TnRuvDMINSSCompCruzada::DetalheVisivel(const TnInfoDetalhe& info) const {
  return TnDMClientDataSet::DetalheVisivel(info) && nFindClass(info.classe) != nullptr;
}

void TnRuvDMINSSCompCruzada::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  AtualizarSomenteLeitura();
}

void TnRuvDMINSSCompCruzada::nClientDataSetAfterRefresh() {
  TnDMClientDataSet::nClientDataSetAfterRefresh();
  AtualizarSomenteLeitura();
}

void TnRuvDMINSSCompCruzada::AtualizarSomenteLeitura() {
  if (EhCloud() || !DmMaster()) return;
  SomenteLeitura(*this, !CreditoINSSCompAlteravel(DmMaster()->nClientDataSet()));
}

}  // namespace corvane

namespace nRuvDMINSSComp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = payroll::RegistrarFuncoesConsultaFolha},
                                   fw::Classe<corvane::TnRuvDMINSSComp>(corvane::kFatosINSSComp),
                                   fw::Classe<corvane::TnRuvDCINSSComp>(corvane::kFatosConsultaINSSComp),
                                   fw::Classe<corvane::TnRuvDMINSSCompDet>(corvane::kFatosINSSCompDet),
                                   fw::Classe<corvane::TnRuvDCINSSCompDet>(corvane::kFatosConsultaINSSCompDet),
                                   fw::Classe<corvane::TnRuvDMINSSCompCruzada>(corvane::kFatosINSSCompCruzada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMINSSComp_U
