#include "nRuvDmRescisaoBase_U.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

// Built once, on the first start-up that lists them.
const std::string& TextoRescisaoBaseFuncionario() {
  static const std::string texto =
      "select FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FS.CODIGOSIND, FC.DATAADM, FC.DATADEM, FC.CODIGOTIPOCONTR, "
      "FP.DATANASC, FC.CATEGORIA, FC.DIACONTREXP, FC.DIAPRORROGCONTREXP, FC.FORMACALCULO, FC.DATAPGTORESCCOMPL, "
      "FC.DATAOPCAOFGTS, TC.TIPOCONTR, FC.CATEGESOCIAL from FUNCCONTRATO FC "
      "join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
      "left join FUNCSINDICATO FS on FS.CODIGOEMPRESA = FC.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
      "and " +
      CondicaoVigente({.tabela = "FUNCSINDICATO", .coluna = "DATAINICIAL", .linha = "FS",
                       .chaves = ChavesContrato("FC"), .data = ":DataRes"}) +
      " where FC.CODIGOEMPRESA = :CodigoEmpresa and FC.CODIGOFUNCCONTR = :CodigoFuncContr "
      "order by FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
  return texto;
}
const std::string& TextoRescisaoBaseSindicato() {
  static const std::string texto =
      "select SC.CONTRPERAQUIS, SC.SOMARREAVFERIAS13, SC.DIASAVOFERIAS, SC.DESCONSDIA31INDENFERIAS, "
      "SC.RESCISAOFIMANTECIPADO, SC.MESESHOMOLOGRESC, SC.DIASAVISOTRAB, SC.CONTTEMPAVISPREVNOAVISPREV, "
      "SC.RESCISAOACORDO from SINDICATO S join SINDCONVENCAO SC on SC.CODIGOSIND = S.CODIGOSIND "
      "where S.CODIGOSIND = :CodigoSind and " +
      CondicaoVigente({.tabela = "SINDCONVENCAO", .coluna = "DATAINICIAL", .linha = "SC",
                       .chaves = {{"CODIGOSIND", "S.CODIGOSIND"}}, .data = ":DataResc"}) +
      " order by SC.CONTRPERAQUIS";
  return texto;
}
const char* const kTextoRescisaoBaseCausas = "select C.* from CAUSADEMISSAO C order by C.CODIGOCAUSA";
const char* const kTextoRescisaoBaseChave =
    "select T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.TIPORESCISAO, T.DATARESC, T.DATAPGTORESC "
    "from RESCISAO T where T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOFUNCCONTR = :pCodigoFuncContr "
    "and T.COMPLEMENTAR = :pComplementar";
const char* const kTextoRescisaoBaseEstabilidade =
    "select max(E.DATAFINAL) as DATAFINAL from FUNCESTABIL E where E.CODIGOEMPRESA = :CodigoEmpresa "
    "and E.CODIGOFUNCCONTR = :CodigoFuncContr and E.DATAINICIAL <= :DataResc and E.DATAFINAL >= :DataResc";
namespace {

constexpr const char* kLog = "TnRuvDmRescisaoBase.";
void Log(std::string_view passo) { AdicionarLogProcessosRescisao(std::string(kLog) + std::string(passo)); }

bool EhRescisaoBase(const TnField* campo, std::string_view nome) { return campo && IguaisSemCaixa(campo->Nome(), nome); }

constexpr const char* kCamposValoresZero[] = {
    "SALFINAL",        "REMMESANT",       "REMMESANT13",      "VALORMESANT",      "REMMESANTRECOL",
    "REMMESANT13RECOL", "VALORMESANTRECOL", "REMMES",          "REMMES13",         "VALORMES",
    "REMMESRECOL",     "REMMES13RECOL",   "VALORMESRECOL",    "REMINDEN",         "REMINDEN13",
    "VALORINDEN",      "REMINDENRECOL",   "REMINDEN13RECOL",  "VALORINDENRECOL",  "REMMULTA",
    "VALORMULTA",      "REMMULTARECOL",   "VALORMULTARECOL",  "BASEINSS",         "VALORINSS",
    "DEDUCAO",         "SALFAMILIA",      "AVOSFERIASPROP",   "AVOSFERIASIND",    "REMUNRESCISAO",
    "REMUNSEGDESEMPANT", "REMUNSEGDESEMPPEN", "REMUNSEGDESEMPULT", "JAMMESANT",     "JAMMES",
    "JAMINDEN",        "JAMMULTA"};

std::string DataComDiaSemana(TnData d) { return d.ParaTextoBR() + " - " + std::string(d.NomeDiaDaSemana()); }

struct TnReagindo {
  explicit TnReagindo(int& n) : n_(n) { ++n_; }
  ~TnReagindo() { --n_; }
  TnReagindo(const TnReagindo&) = delete;
  TnReagindo& operator=(const TnReagindo&) = delete;
  int& n_;
};

}  // namespace

TnRuvDmRescisaoBase::TnRuvDmRescisaoBase() = default;
TnRuvDmRescisaoBase::~TnRuvDmRescisaoBase() = default;

// ---------------------------------------------------------------- field access

TnField& TnRuvDmRescisaoBase::F(std::string_view campo) { return nClientDataSet().FieldByName(campo); }
const TnField& TnRuvDmRescisaoBase::F(std::string_view campo) const { return nClientDataSet().FieldByName(campo); }
int TnRuvDmRescisaoBase::Int(std::string_view campo) const { return TemLinha() ? InteiroOuZero(F(campo).Valor()) : 0; }
TnData TnRuvDmRescisaoBase::Data(std::string_view campo) const { return TemLinha() ? DataOuVazia(F(campo).Valor()) : TnData(); }
std::string TnRuvDmRescisaoBase::Texto(std::string_view campo) const {
  if (!TemLinha()) return {};
  const TnField& f = F(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}
void TnRuvDmRescisaoBase::SetInt(std::string_view campo, int valor) { F(campo).DefinirValor(TnValor(valor)); }
bool TnRuvDmRescisaoBase::Editando() const { return nClientDataSet().EmEdicao(); }
bool TnRuvDmRescisaoBase::Inserindo() const { return nClientDataSet().State() == TnDataSetState::dsInsert; }

// ---------------------------------------------------------------- life cycle

void TnRuvDmRescisaoBase::DataModuleCreate() {
  TnDMClientDataSetRescisaoeSocial::DataModuleCreate();
  Log("DataModuleCreate");
  FDadosRescisao.Configurar(0, 0, 0, 0, 0, TnData(), false);
  FColetivo = TnTipoColetivo::tnIndividual;
}

void TnRuvDmRescisaoBase::AntesConfigurar() {
  TnDMClientDataSetRescisaoeSocial::AntesConfigurar();
  Log("AntesConfigurar");
}

void TnRuvDmRescisaoBase::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  Log("DepoisConfigurar");
  FCodigoSind = 0;
  if (nClientDataSet().IsEmpty()) DesabilitaAcao(); else HabilitaAcao();
  if (FColetivo == TnTipoColetivo::tnIndividual) {
    ConfiguraDiasTrab();
    HAbilitaDesabilitaAPP();
  }
}

// ---------------------------------------------------------------- cursors

void TnRuvDmRescisaoBase::SetCurFuncionario(int codigoEmpresa, int codigoFuncContr, TnData dataRes) {
  curFuncionario = ExecutarSQL(kSQLRescisaoBaseFuncionario, {{"DataRes", dataRes},
                                                            {"CodigoEmpresa", codigoEmpresa},
                                                            {"CodigoFuncContr", codigoFuncContr}});
  curFuncionario->First();
}

void TnRuvDmRescisaoBase::SetCurSindicato(int codigoSind, TnData dataRes) {
  if (dataRes.EhZero()) dataRes = TnData::Hoje();
  if (curSindicato && sindicatoAberto_ == codigoSind && dataSindicatoAberta_ == dataRes) return;
  curSindicato = ExecutarSQL(kSQLRescisaoBaseSindicato, {{"CodigoSind", codigoSind}, {"DataResc", dataRes}});
  sindicatoAberto_ = codigoSind;
  dataSindicatoAberta_ = dataRes;
}

TnValor TnRuvDmRescisaoBase::ValorSindicato(std::string_view coluna) const {
  if (!curSindicato || curSindicato->IsEmpty()) return {};
  return curSindicato->FieldByName(coluna).Valor();
}

TnValor TnRuvDmRescisaoBase::ValorFuncionario(std::string_view coluna) const {
  if (!curFuncionario || curFuncionario->IsEmpty()) return {};
  return curFuncionario->FieldByName(coluna).Valor();
}

void TnRuvDmRescisaoBase::ConfiguraFuncionario() {
  AdicionarLogProcessosRescisao("ConfiguraFuncionario");
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  FDataAdm = TnData();
  FCodigoSind = 0;
  if (contrato <= 0) return;
  const TnData resc = Data("DATARESC");
  SetCurFuncionario(empresa, contrato, resc.EhZero() ? TnData::Hoje() : resc);
  if (curFuncionario->IsEmpty()) return;
  FDataAdm = DataOuVazia(curFuncionario->FieldByName("DATAADM").Valor());
  FCodigoSind = InteiroOuZero(curFuncionario->FieldByName("CODIGOSIND").Valor());
  if (FCodigoSind > 0 && !resc.EhZero()) SetCurSindicato(FCodigoSind, resc);
}

int TnRuvDmRescisaoBase::FlagCausa(std::string_view coluna) {
  const std::string v = TextoCausa(coluna);
  return v.empty() ? 0 : std::atoi(v.c_str());
}

std::string TnRuvDmRescisaoBase::TextoCausa(std::string_view coluna) {
  if (Nulo("CODIGOCAUSA")) return {};
  if (!FCausaDemissao) FCausaDemissao = ExecutarSQL(kSQLRescisaoBaseCausas);
  if (!FCausaDemissao->Locate("CODIGOCAUSA", {TnValor(Int("CODIGOCAUSA"))})) return {};
  const TnField* f = FCausaDemissao->FindField(coluna);
  return (f == nullptr || f->EhNulo()) ? std::string() : f->ComoString();
}

bool TnRuvDmRescisaoBase::TemMaisDeUmAno() const { return MaisDeUmAnoDeServico(FDataAdm, Data("DATARESC")); }

std::optional<bool> TnRuvDmRescisaoBase::FlagCausaPeloTempo(std::string_view ateUmAno, std::string_view maisDeUmAno) {
  if (Nulo("CODIGOCAUSA")) return std::nullopt;
  if (!FCausaDemissao) FCausaDemissao = ExecutarSQL(kSQLRescisaoBaseCausas);
  if (!FCausaDemissao->Locate("CODIGOCAUSA", {TnValor(Int("CODIGOCAUSA"))})) return std::nullopt;
  return FlagCausa(TemMaisDeUmAno() ? maisDeUmAno : ateUmAno) == 1;
}

// ---------------------------------------------------------------- clone

void TnRuvDmRescisaoBase::Chave(const TnClientDataSet& ds, TnLinhaCloneRescisao& linha) const {
  linha.tipoRescisao = InteiroOuZero(ds.FieldByName("TIPORESCISAO").Valor());
  linha.dataResc = DataOuVazia(ds.FieldByName("DATARESC").Valor());
  linha.dataPgtoResc = DataOuVazia(ds.FieldByName("DATAPGTORESC").Valor());
}

void TnRuvDmRescisaoBase::CarregarCloneCurRescisao() {
  AdicionarLogProcessosRescisao("CarregarCloneCurRescisao");
  auto clone = std::make_unique<std::map<TnChaveClone, TnLinhaCloneRescisao>>();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) {
    auto copia = ExecutarSQL(TextoSQL());
    for (copia->First(); !copia->Eof(); copia->Next()) {
      TnLinhaCloneRescisao linha;
      Chave(*copia, linha);
      (*clone)[{InteiroOuZero(copia->FieldByName("CODIGOEMPRESA").Valor()),
                InteiroOuZero(copia->FieldByName("CODIGOFUNCCONTR").Valor()),
                InteiroOuZero(copia->FieldByName("COMPLEMENTAR").Valor())}] = linha;
    }
  }
  FCurCloneRescisao = std::move(clone);
}

// A key the clone lacks is read with the module's own parameterised
// statement (LerRescisaoPelaChave) and kept.
bool TnRuvDmRescisaoBase::FindKeyClone(int codigoEmpresa, int codigoFuncContr, int complementar) {
  if (codigoEmpresa <= 0 || codigoFuncContr <= 0) return false;
  if (!FCurCloneRescisao) CarregarCloneCurRescisao();
  const TnChaveClone chave{codigoEmpresa, codigoFuncContr, complementar};
  if (FCurCloneRescisao->count(chave)) return true;
  auto lido = LerRescisaoPelaChave(codigoEmpresa, codigoFuncContr, complementar);
  if (!lido || lido->IsEmpty()) return false;
  TnLinhaCloneRescisao linha;
  Chave(*lido, linha);
  (*FCurCloneRescisao)[chave] = linha;
  return true;
}

const TnLinhaCloneRescisao* TnRuvDmRescisaoBase::LinhaClone(int codigoEmpresa, int codigoFuncContr,
                                                            int complementar) const {
  if (!FCurCloneRescisao) return nullptr;
  auto it = FCurCloneRescisao->find({codigoEmpresa, codigoFuncContr, complementar});
  return it == FCurCloneRescisao->end() ? nullptr : &it->second;
}

std::unique_ptr<TnClientDataSet> TnRuvDmRescisaoBase::LerRescisaoPelaChave(int codigoEmpresa, int codigoFuncContr,
                                                                           int complementar) {
  return ExecutarSQL(kSQLRescisaoBaseChave, {{"pCodigoEmpresa", codigoEmpresa},
                                             {"pCodigoFuncContr", codigoFuncContr},
                                             {"pComplementar", complementar}});
}

// ---------------------------------------------------------------- configuration hooks

void TnRuvDmRescisaoBase::ConfigurarCampo(TnField* campo) {
  Log("ConfigurarCampo");
  try {
    TnDMClientDataSetRescisaoeSocial::ConfigurarCampo(campo);
    ConfigurarCampoTratado(campo);
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("ConfigurarCampo.Exception", e.what(), {}, true);
  }
}

void TnRuvDmRescisaoBase::ConfigurarCampoTratado(TnField* campo) {
  if (campo == nullptr) return;
  const TnReagindo reagindo(reagindo_);
  if (EhRescisaoBase(campo, "CODIGOFUNCCONTR")) ConfiguraFuncionario();
  const int tipo = Int("TIPORESCISAO");
  if (tipo <= 1 && EhRescisaoBase(campo, "AVISOPREVIO")) ConfigurarCampoAvisoPrevio();
  if (!Importacao() && !FEhReintegracao) {
    if (EhRescisaoBase(campo, "CODIGOFUNCCONTR")) ConfigurarLabelColetivo();
    if (EhRescisaoBase(campo, "CODIGOCAUSA")) AjustarCamposAvisoPrevio(false);
  }
  AdicionarLogProcessosRescisao("(n.Importacao)(n.EhReintegracao)");
  if (Importacao() || FEhReintegracao) return;
  if (tipo <= 1) {
    if (EhRescisaoBase(campo, "DATARESC")) {
      AjustarDiasTrab();
      AjustarDataPgtoResc();
      AjustarEstabilidade();
    }
    for (const char* nome : {"CODIGOCAUSA", "DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV", "DATAAVPREVIO",
                             "AVISOPREVIO", "INICIOCONTAGEM", "DISPENSAAVPREVIO"})
      if (EhRescisaoBase(campo, nome)) ConfiguraAvisoPrevio(campo);
    DefinirAvisoPrevioPelaCausa(campo);
    if (EhRescisaoBase(campo, "DIASAVINDEN")) AjustarDataPgtoResc();
  }
  if (EhRescisaoBase(campo, "CODIGOCAUSA")) HAbilitaDesabilitaAPP();
}

void TnRuvDmRescisaoBase::DefinirAvisoPrevioPelaCausa(TnField* campo) {
  if (!(EhRescisaoBase(campo, "CODIGOCAUSA") || EhRescisaoBase(campo, "DATARESC") || EhRescisaoBase(campo, "DATAAVPREVIO"))) return;
  if (!Nulo("AVISOPREVIO") || Nulo("TIPOAFASTSEFIP") || Nulo("DATARESC") || !Editando()) return;
  SetInt("AVISOPREVIO", 1);
  if (Texto("TIPOAFASTSEFIP") == "I3")
    SetInt("AVISOPREVIO", 3);
  else if (Data("DATARESC") == Data("DATAAVPREVIO"))
    SetInt("AVISOPREVIO", 2);
}

void TnRuvDmRescisaoBase::ConfigurarAutoValor(TnField* campo) {
  Log("ConfigurarAutoValor");
  try {
    TnDMClientDataSetRescisaoeSocial::ConfigurarAutoValor(campo);
    if (Editando()) ConfigurarAutoValorTratado(campo);
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("ConfigurarAutoValor.Exception", e.what(), {}, true);
  }
}

void TnRuvDmRescisaoBase::ConfigurarAutoValorTratado(TnField* campo) {
  const TnReagindo reagindo(reagindo_);
  if (Inserindo() || nClientDataSet().State() == TnDataSetState::dsEdit) {
    if (!FEhReintegracao) {
      F("CODIGOUSUARIO").DefinirValor(TnValor(Contexto().CodigoUsuario()));
      F("DATAHORALCTO").DefinirValor(TnValor(TnDataHora::Agora()));
    }
    if (Nulo("INICIOCONTAGEM")) F("INICIOCONTAGEM").DefinirValor(TnValor(std::string("2")));
  }
  SetInt("ORIGEMDADO", Importacao() ? 3 : 2);
  const bool doDataSet = campo == nullptr;
  if ((EhRescisaoBase(campo, "CODIGOFUNCCONTR") || doDataSet) && FColetivo == TnTipoColetivo::tnIndividual)
    SetarSalarioFinal(campo);
  if ((EhRescisaoBase(campo, "CODIGOCAUSA") || EhRescisaoBase(campo, "TIPORESCISAO") || doDataSet) && !Nulo("CODIGOCAUSA") &&
      !TextoCausa("CODIGOCAUSA").empty()) {
    const std::string saque = TextoCausa("CODIGOSAQUE");
    F("CODIGOSAQUE").DefinirValor(saque.empty() ? TnValor() : TnValor(std::atoi(saque.c_str())));
    F("TIPOAFASTSEFIP").DefinirValor(TnValor(TipoAfastSefipRescisao(Int("TIPORESCISAO"), TextoCausa("TIPOAFASTSEFIP"))));
    F("TIPOAFASTRAIS").DefinirValor(TnValor(TextoCausa("TIPOAFASTRAIS")));
    F("TIPOAFASTCAGED").DefinirValor(TnValor(TextoCausa("TIPOAFASTCAGED")));
  }
  if (EhRescisaoBase(campo, "DATARESC")) {
    if (!Nulo("CODIGOCAUSA")) {
      ControleHomologacao(campo);
      SetarSalarioFinal(campo);
      if (FColetivo == TnTipoColetivo::tnIndividual) {
        const TnData opcao = curFuncionario && !curFuncionario->IsEmpty()
                                 ? DataOuVazia(curFuncionario->FieldByName("DATAOPCAOFGTS").Valor())
                                 : TnData();
        if (const auto saldo = SaldoFGTSRescisao(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), FlagCausa("EMITEGRFC"),
                                                 Int("TIPORESCISAO"), FDataAdm, opcao, Data("DATARESC")))
          F("SALDOFGTS").DefinirValor(TnValor(*saldo));
      }
      AjustarFGTSMesAnt(campo);
    }
    for (const char* nome : {"CUMPRIUJORNADAINTEGRALSEMAFAST", "JORNADATRABSABCOMPENSEMAFAST"})
      if (F(nome).EhNulo()) F(nome).DefinirValor(TnValor(std::string("0")));
  }
  AdicionarLogProcessosRescisao("AjustarDiasTrab");
  if ((EhRescisaoBase(campo, "CODIGOCAUSA") && !Data("DATARESC").EhZero()) || EhRescisaoBase(campo, "DATARESC") ||
      EhRescisaoBase(campo, "DATAAVPREVIO") || EhRescisaoBase(campo, "DISPENSAAVPREVIO") || EhRescisaoBase(campo, "NOVOEMPREGOAVPREVIO")) {
    AjustarDiasTrab();
    AjustarDataPgtoResc();
    AjustarEstabilidade();
  }
}

// ---------------------------------------------------------------- checks before a save

void TnRuvDmRescisaoBase::ChecarDemissaoAntesAdmissao() {
  ConfiguraFuncionario();
  if (!FDataAdm.EhZero() && !Data("DATARESC").EhZero() && Data("DATARESC") < FDataAdm)
    throw EnField("DATARESC", kMsgDemitirNaoAdmitido);
}

bool TnRuvDmRescisaoBase::PodeDialogar() const {
  const ITnInterlocutor* interlocutor = InterlocutorDe(Contexto());
  return interlocutor && interlocutor->PodePerguntar();
}

bool TnRuvDmRescisaoBase::EhInstanciaSimulKIV() const {
  return Nome().find(kInstanciaRescisaoSimulKIV) != std::string::npos;
}

TnExperienciaRescisao TnRuvDmRescisaoBase::DadosExperiencia() {
  PegarDadosExperiencia();
  return {.dataAdm = FDataAdm,
          .diasExp = std::max(FDiasExp, 0),
          .diasProrrog = std::max(FDiasProrrog, 0),
          .dataResc = Data("DATARESC"),
          .codigoCausa = Int("CODIGOCAUSA"),
          .fimAntecipado = FlagCausa("FIMCONTRANTECFUNC1") + FlagCausa("FIMCONTRANTECFUNC2") +
                           FlagCausa("FIMCONTRANTECEMP1") + FlagCausa("FIMCONTRANTECEMP2"),
          .importacao = Importacao()};
}

// ---------------------------------------------------------------- the derivations as free functions

TnContratoRescisao LerContratoRescisao(int codigoEmpresa, int codigoFuncContr, TnData data) {
  TnContratoRescisao c;
  if (codigoEmpresa <= 0 || codigoFuncContr <= 0) return c;
  auto ds = ExecutarSQL(kSQLRescisaoBaseFuncionario, {{"DataRes", data.EhZero() ? TnData::Hoje() : data},
                                                     {"CodigoEmpresa", codigoEmpresa},
                                                     {"CodigoFuncContr", codigoFuncContr}});
  ds->First();
  if (ds->IsEmpty()) return c;
  c.encontrado = true;
  c.dataAdm = DataOuVazia(ds->FieldByName("DATAADM").Valor());
  c.dataOpcaoFGTS = DataOuVazia(ds->FieldByName("DATAOPCAOFGTS").Valor());
  c.codigoSind = InteiroOuZero(ds->FieldByName("CODIGOSIND").Valor());
  c.categESocial = InteiroOuZero(ds->FieldByName("CATEGESOCIAL").Valor());
  return c;
}

int DiasEstabilidadeRescisao(int codigoEmpresa, int codigoFuncContr, TnData dataResc) {
  if (dataResc.EhZero()) return 0;
  auto cur = ExecutarSQL(kSQLRescisaoBaseEstabilidade, {{"CodigoEmpresa", codigoEmpresa},
                                                       {"CodigoFuncContr", codigoFuncContr},
                                                       {"DataResc", dataResc}});
  const TnData fim = cur->IsEmpty() ? TnData() : DataOuVazia(cur->FieldByName("DATAFINAL").Valor());
  return fim.EhZero() ? 0 : std::min(32767, fim.Dias() - dataResc.Dias());
}

TnValor ValorConvencaoSindicato(int codigoSind, TnData data, std::string_view coluna) {
  if (codigoSind <= 0) return {};
  auto ds = ExecutarSQL(kSQLRescisaoBaseSindicato,
                        {{"CodigoSind", codigoSind}, {"DataResc", data.EhZero() ? TnData::Hoje() : data}});
  return ds->IsEmpty() ? TnValor() : ds->FieldByName(coluna).Valor();
}

std::string TipoAfastSefipRescisao(int tipoRescisao, std::string_view tipoAfastSefipCausa) {
  return tipoRescisao == 4 ? std::string("V3") : std::string(tipoAfastSefipCausa);
}

bool HomologacaoHabilitada(int mesesLimite, TnData dataAdm, TnData dataResc, int diasAvInden) {
  const TnData fim = dataResc.SomarDias(diasAvInden);
  int meses = (fim.Ano() - dataAdm.Ano()) * 12 + fim.Mes() - dataAdm.Mes();
  if (fim.Dia() < dataAdm.Dia()) --meses;
  return mesesLimite > 0 && meses >= mesesLimite;
}

TnData CalcularDataPgtoRescisao(payroll::TDadosRescisao& dados, int codigoEmpresa, int codigoFuncContr, int avisoPrevio,
                                int codigoPerCalculo, int tipoRescisao, TnData dataResc) {
  dados.Configurar(codigoEmpresa, codigoFuncContr, avisoPrevio, codigoPerCalculo, tipoRescisao, dataResc, false);
  return dados.CalcularDataPgtoResc();
}

std::optional<int> FGTSMesAnteriorSugerido(bool ehAvisoPrevio, bool interativo, TnData dataResc, int emiteGRFC,
                                           int tipoRescisao) {
  if (ehAvisoPrevio || !interativo) return 1;
  if (dataResc.Dia() >= 9 && emiteGRFC == 1 && tipoRescisao == 1) return 1;
  return std::nullopt;
}

std::optional<TnDecimal> SaldoFGTSRescisao(int codigoEmpresa, int codigoFuncContr, int emiteGRFC, int tipoRescisao,
                                           TnData dataAdm, TnData dataOpcaoFGTS, TnData dataResc) {
  if (emiteGRFC != 1 || tipoRescisao == 4 || tipoRescisao == 5) return std::nullopt;
  return payroll::CalcularSaldoFGTSFunc(codigoEmpresa, codigoFuncContr, dataAdm, dataOpcaoFGTS, dataResc);
}

std::unique_ptr<payroll::TDiasTrab> CriarDiasTrabRescisao(int codigoEmpresa, int codigoFuncContr, TnData dataResc,
                                                        bool cumpriuJornadaIntegral, bool sabadoCompensado,
                                                        int diasTrabTotal) {
  auto dias = std::make_unique<payroll::TDiasTrab>(dataResc, cumpriuJornadaIntegral, sabadoCompensado, false);
  if (!dataResc.EhZero() && dias->UsaDiasEscala())
    for (int i = 0; i <= 6; ++i)
      dias->AddDiaEscala(payroll::PegarDataPelaEscala(codigoEmpresa, codigoFuncContr, dataResc.SomarDias(i)));
  dias->SetDiasTrabTotal(diasTrabTotal);
  return dias;
}

int DiasTrabRescisao(const TnPedidoDiasTrabRescisao& p) {
  constexpr int kCategoriaIntermitente = 111;
  if (!p.pagaSaldo || p.dataAdm.EhZero() || p.dataResc.EhZero()) return 30;
  if (p.categESocial == kCategoriaIntermitente)
    return payroll::PegarDiasConvocacaoIntermitenteNaCompet(p.codigoEmpresa, p.codigoFuncContr, p.dataResc.InicioDoMes());
  TnData inicio = payroll::CalcularDataInicialRescisao(p.codigoEmpresa, p.codigoFuncContr, p.dataResc, p.dataAdm).inicio;
  while (inicio.SomarMeses(1).SomarDias(-1) < p.dataResc) inicio = inicio.SomarMeses(1);
  return payroll::DiasTrabalhadosRescisao(inicio, p.dataResc, p.dataAdm, payroll::PegarPgtoDemMens(), [&p] {
    return CriarDiasTrabRescisao(p.codigoEmpresa, p.codigoFuncContr, p.dataResc, p.cumpriuJornadaIntegral,
                                 p.sabadoCompensado, 0)
        ->AdicionarDiaTrab();
  });
}

// Asked once per save: the contract's experience is read for the first ask only.
void TnRuvDmRescisaoBase::ValidarExperiencia(TnValidacaoRescisaoGravacao& gravacao) {
  if (!gravacao.ExperienciaValidada())
    gravacao.ValidarFuncionarioEmExperiencia(DadosExperiencia(), ModoTeste(), FEhReintegracao);
}

int TnRuvDmRescisaoBase::CategoriaESocial() const {
  return curFuncionario && !curFuncionario->IsEmpty()
             ? InteiroOuZero(curFuncionario->FieldByName("CATEGESOCIAL").Valor())
             : 0;
}

// The checks before a row is posted, in their order. Whoever drives the save
// and can answer (the screen, the web client, the command line) is asked;
// the experience questions and the leave test are asked once per save.
void TnRuvDmRescisaoBase::ValidarDado() {
  Log("ValidarDado");
  FAvisos.clear();
  if (EhHttp()) AjustarCamposAvisoPrevio(true);
  TnDMClientDataSetRescisaoeSocial::ValidarDado();
  ConfiguraFuncionario();
  TnDMControleUsuario::ValidarAcaoUsuarioRuv(Contexto().Conexao(), Int("CODIGOEMPRESA"), 0, Data("DATARESC"),
                                             Data("DATAPGTORESC"));
  if (nClientDataSet().State() == TnDataSetState::dsEdit) ZerarValoresMudancaSaque();
  if (ModoTeste() || Importacao() || FEhReintegracao) return;
  TnValidacaoRescisaoGravacao gravacao;
  if (FColetivo != TnTipoColetivo::tnColetivo) ValidarTrabalhador(gravacao);
  if (FColetivo == TnTipoColetivo::tnIndividual) ValidarRescisaoIndividual(gravacao);
  if (FColetivo != TnTipoColetivo::tnColetivo) ValidarMaeCadastrada();
  if (FColetivo != TnTipoColetivo::tnColetivoIndividual) ValidarMotivoEDatas();
}

// An edit: a normal termination drops its agreement calculation; another
// withdrawal code clears what the calculation derived from the old one.
void TnRuvDmRescisaoBase::ZerarValoresMudancaSaque() {
  if (Int("TIPORESCISAO") == 1 && nClientDataSet().FindField("CODIGOSINDDISSIDIOEMP"))
    F("CODIGOSINDDISSIDIOEMP").DefinirValor(TnValor());
  const TnField& saque = F("CODIGOSAQUE");
  if (saque.Valor() == saque.OldValue()) return;
  for (const char* campo : CamposZeradosMudancaSaque()) SetInt(campo, 0);
  F("FGTSRECOL").DefinirValor(TnValor(std::string("0")));
}

// The cause, the admission, the experience and the worker's leaves.
void TnRuvDmRescisaoBase::ValidarTrabalhador(TnValidacaoRescisaoGravacao& gravacao) {
  if (Int("CODIGOCAUSA") == 99)
    CancelarOperacao(std::string(kMsgCausa99) + (Inserindo() ? kMsgCausa99Inserida : kMsgCausa99Alterada));
  if (Int("TIPORESCISAO") > 1) return;
  ChecarDemissaoAntesAdmissao();
  ValidarExperiencia(gravacao);
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  if (corvane::ExisteAfastamentoPosterior(empresa, contrato, Data("DATARESC"), Importacao(), FEhReintegracao))
    CancelarOperacao(kMsgAfastamentoPosterior);
  const TnAvisoAfast& r = gravacao.FuncionarioEmAfastamentoNaData(
      empresa, contrato, Int("CODIGOCAUSA"), Data("DATAAVPREVIO"), Data("DATARESC"), Int("AVISOPREVIO"));
  if (r.TipoMensagem == kAvisoAfastErro) CancelarOperacao(r.Mensagem);
}

// The single-worker screen: the normal termination before a complementary
// one, the leave's confirmation, the notice days, the age and the previous
// month's FGTS.
void TnRuvDmRescisaoBase::ValidarRescisaoIndividual(TnValidacaoRescisaoGravacao& gravacao) {
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  if (Int("TIPORESCISAO") >= 2) {
    if (!FindKeyClone(empresa, contrato, 1)) CancelarOperacao(kMsgGerarNormalAntesComplementar);
  } else {
    ValidarExperiencia(gravacao);
    const TnAvisoAfast& r = gravacao.FuncionarioEmAfastamentoNaData(
        empresa, contrato, Int("CODIGOCAUSA"), Data("DATAAVPREVIO"), Data("DATARESC"), Int("AVISOPREVIO"));
    gravacao.TratarAfastamento(r, PodeDialogar(), FAvisos);
    ValidarTotalDiasAvisoPrevio();
    ValidarIdadeMinima();
  }
  if (!PodeDialogar()) return;
  if (Int("TIPORESCISAO") <= 1 && !EstadoCampo("DATAAVPREVIO").enabled) F("DATAAVPREVIO").DefinirValor(TnValor());
  LimparDataAvisoInvalida();
  if (ModoTeste() || FHeAvisoPrevio) return;
  const int emiteGRFC = FlagCausa("EMITEGRFC");
  if (TnSingletonCursorCfgEmpresaRuv::EmpresasUsamCalcPatronaleSocial(std::to_string(empresa), Data("DATARESC")))
    ValidarFGTSRescisorioDia1a9();
  else
    CompararFGTSMesAnterior(empresa, contrato, Data("DATARESC"), emiteGRFC, Int("TIPORESCISAO"), Int("AVISOPREVIO"),
                            Int("FGTSMESANT"));
}

void TnRuvDmRescisaoBase::ValidarTotalDiasAvisoPrevio() {
  const int sugeridos = PegarDiasAvisoPrevio();
  const int total = Int("DIASAVISOTRAB") + Int("DIASAVINDEN") + Int("DIASAVREAV");
  // The halved notice the screen itself suggested is not asked about.
  if (total == sugeridos || total == TotalDiasAvisoDividido(sugeridos)) return;
  if (nMessageDlg(kMsgTotalDiasAvisoDiferente, PegarTipoDialogTypeWarning(false), {kBotaoSim, kBotaoNao}) == 0)
    return;
  // The person corrects the first of the day fields that can be typed.
  for (const char* campo : {"DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV"})
    if (EstadoCampo(campo).enabled) AbortarRotina(kMsgTotalDiasAvisoDiferente, campo);
  Abort();
}

int TnRuvDmRescisaoBase::TotalDiasAvisoDividido(int sugeridos) {
  const int tipo = Int("AVISOPREVIO");
  if (tipo != 2 && tipo != 4) return 0;
  const int trab = tipo == 2 ? 0 : Int("DIASAVISOTRAB");
  const int resto = std::max(0, sugeridos - trab);
  if (FDiasAvReavHabilitado) {
    const int reavidos = DiasAvisoReavidos(resto);
    return reavidos == resto ? 0 : reavidos;
  }
  if (!BuscarRescisaoAcordoSindConvencaoDividido(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Texto("TIPOAFASTSEFIP"),
                                                 true))
    return 0;
  return trab + DivideDiasAvisoAMaior(resto);
}

// The days taken back of an indemnified notice: half of them, rounded down,
// for SEFIP codes I5 and R1; else all.
int TnRuvDmRescisaoBase::DiasAvisoReavidos(int dias) {
  return corvane::DiasAvisoReavidos(Int("AVISOPREVIO"), Texto("TIPOAFASTSEFIP"), dias);
}

// Fewer than 192 whole months (16 years) between birth and termination.
void TnRuvDmRescisaoBase::ValidarIdadeMinima() {
  if (!curFuncionario || curFuncionario->IsEmpty()) return;
  const TnData nascimento = DataOuVazia(curFuncionario->FieldByName("DATANASC").Valor());
  const TnData resc = Data("DATARESC");
  if (nascimento.EhZero() || resc.EhZero() || nascimento.SomarMeses(192) <= resc) return;
  if (nMessageDlg(kMsgIdadeInferior16, PegarTipoDialogTypeWarning(false), {kBotaoSim, kBotaoNao}) != 0)
    AbortarRotina(kMsgIdadeInferior16);
}

// A notice date before 30/12/1899, or one that cannot be read, is cleared.
void TnRuvDmRescisaoBase::LimparDataAvisoInvalida() {
  TnField& aviso = F("DATAAVPREVIO");
  if (aviso.EhNulo()) return;
  try {
    if (aviso.ComoData() >= TnData::DeAnoMesDia(1899, 12, 30)) return;
  } catch (const std::exception&) {
  }
  aviso.DefinirValor(TnValor());
}

// Where the employer contributions are calculated for eSocial, the
// previous month's FGTS of a termination between the 1st and the 9th goes
// with the termination's collection (Lei 8.036/1990 art. 18).
void TnRuvDmRescisaoBase::ValidarFGTSRescisorioDia1a9() {
  static constexpr int kCausas[] = {2, 3, 5, 6, 14, 17, 23, 26, 27, 33, 47, 48, 49};
  const int causa = Int("CODIGOCAUSA"), motivoDiretor = Int("MOTIVODESLIGAMENTODIRETOR");
  const bool dia1a9 = Data("DATARESC").Dia() <= 9 && Int("FGTSMESANT") == 1 &&
                      std::find(std::begin(kCausas), std::end(kCausas), causa) != std::end(kCausas);
  const bool diretor = CategoriaESocial() == 721 &&
                       (motivoDiretor == 2 || motivoDiretor == 3 || motivoDiretor == 4 || motivoDiretor == 6);
  if (!dia1a9 && !diretor) return;
  if (nMessageDlg(kMsgFGTSRescisorioDia1a9, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) == 0)
    AbortarRotina(kMsgFGTSRescisorioDia1a9, "FGTSMESANT");
}

void TnRuvDmRescisaoBase::ValidarMaeCadastrada() {
  const int maes = payroll::PegarNumMaesCadastradas(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"));
  if (maes > 1) CancelarOperacao(kMsgMaisDeUmaMae);
  if (maes == 0) CancelarOperacao(kMsgSemMae);
}

// The eSocial reason, the notice kind against the cause and the days, the
// termination date against the notice, the payment date and a pending
// agreement payment.
void TnRuvDmRescisaoBase::ValidarMotivoEDatas() {
  payroll::TnRuvUtilRescisaoESocialMotivo motivo;
  motivo.dataRescisao = Data("DATARESC");
  motivo.codigoCausa = Int("CODIGOCAUSA");
  motivo.categESocial = CategoriaESocial();
  motivo.VerificarVigenciaMotivoESocial();

  const int causa = Int("CODIGOCAUSA"), aviso = Int("AVISOPREVIO");
  if ((causa == 13 || causa == 14) && aviso != 3) CancelarOperacao(kMsgCausa13ou14);
  if (aviso == 4 && (Int("DIASAVISOTRAB") == 0 || Int("DIASAVINDEN") + Int("DIASAVREAV") == 0))
    throw EnField("DIASAVISOTRAB", kMsgTrabalhadoParcialZerado);

  const bool simulKiv = EhInstanciaSimulKIV();
  const TnData resc = Data("DATARESC"), pagamento = Data("DATAPGTORESC");
  if (!Nulo("DATAAVPREVIO") && (aviso == 1 || aviso == 4) && !simulKiv) {
    const TnData esperada =
        Data("DATAAVPREVIO").SomarDias(Int("DIASAVISOTRAB") - (Texto("INICIOCONTAGEM") == "2" ? 0 : 1));
    if (resc != esperada &&
        nMessageDlg(kMsgDataRescIncompativel, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) == 0)
      AbortarRotina(kMsgDataRescIncompativel, "INICIOCONTAGEM");
  }
  constexpr int kSabado = 7;
  if (!pagamento.EhZero() && pagamento.DiaDaSemana() == kSabado && !simulKiv &&
      nMessageDlg(kMsgPagamentoSabado, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0)
    throw EnField("DATAPGTORESC", kMsgDataPagamentoAlterar);

  if (FEhSimulacao || EhWeb() || simulKiv || Int("TIPORESCISAO") > 1) return;
  if (Texto("DATAPAGTOREVISADO") != "1" && !pagamento.EhZero() && pagamento == FDataPagtoRescSugerida) {
    const std::string texto = TextoAlterarDataPagamentoSugerida(resc, pagamento);
    if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {kBotaoAlterar, kBotaoNaoAlterar}) == 0)
      AbortarRotina(texto, "DATAPGTORESC");
  }
  if (nClientDataSet().FindField("CODIGOSINDDISSIDIOEMP") == nullptr) return;
  if (const auto dissidio = corvane::ValidarDissidio(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"),
                                                     Int("TIPORESCISAO"), Int("CODIGOSINDDISSIDIOEMP"), pagamento))
    SetInt("CODIGOSINDDISSIDIOEMP", *dissidio);
}

// ---------------------------------------------------------------- dataset events

void TnRuvDmRescisaoBase::nClientDataSetBeforeOpen() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetBeforeOpen();
  Log("nClientDataSetBeforeOpen");
  FCurCloneRescisao.reset();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterOpen() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterOpen();
  Log("nClientDataSetAfterOpen");
  CarregarCloneCurRescisao();
  ConfiguraDiasTrab();
  ConfiguraFuncionario();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterRefresh();
  Log("nClientDataSetAfterRefresh");
  CarregarCloneCurRescisao();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterScroll();
  Log("nClientDataSetAfterScroll");
  FCodigoSind = 0;
  if (nClientDataSet().IsEmpty()) return;
  ConfiguraFuncionario();
  ConfiguraDiasTrab();
  HAbilitaDesabilitaAPP();
  AjustarCamposAvisoPrevio(false);
}

void TnRuvDmRescisaoBase::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterInsert();
  Log("nClientDataSetAfterInsert");
  const TnReagindo reagindo(reagindo_);
  SetInt("CODIGOMOTDEM", 1);
  SetInt("FGTSMESANT", 1);
  SetInt("DIASTRAB", 0);
  SetInt("AVOS13PROP", 0);
  F("INICIOCONTAGEM").DefinirValor(TnValor(std::string("2")));
  for (const char* nome : kCamposValoresZero)
    if (const TnField* f = nClientDataSet().FindField(nome)) F(f->Nome()).DefinirValor(TnValor(0));
  DesabilitaAcao();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterPost() {
  if (FCalculando) return;
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterPost();
  Log("nClientDataSetAfterPost");
  CarregarCloneCurRescisao();
  if (!nClientDataSet().IsEmpty()) HabilitaAcao();
  AtualizarDMAlterados();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterDelete() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterDelete();
  Log("nClientDataSetAfterDelete");
  CarregarCloneCurRescisao();
  AtualizarDMAlterados();
}

void TnRuvDmRescisaoBase::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetAfterCancel();
  Log("nClientDataSetAfterCancel");
  if (nClientDataSet().IsEmpty()) DesabilitaAcao(); else HabilitaAcao();
  ConfiguraDiasTrab();
}

// The form's exit handlers, run by the server when a field is left.
void TnRuvDmRescisaoBase::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetDefIntExit(campo);
  const std::string& nome = campo.Nome();
  const TnData rescisaoAntes = Data("DATARESC");
  ReagirAoSairDoCampo(campo);
  // A termination date the notice wrote is taken as a date the clerk typed:
  // its own reactions (FGTS balance, final salary, the homologation) run too.
  if (!IguaisSemCaixa(nome, "DATARESC") && Editando() && Data("DATARESC") != rescisaoAntes &&
      !Data("DATARESC").EhZero())
    SairCampo("DATARESC");
}

void TnRuvDmRescisaoBase::ReagirAoSairDoCampo(TnField& campo) {
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "CODIGOFUNCCONTR")) {
    ChecarConfigurarCampo(campo);
    ChecarConfigurarAutoValor(campo);
    ChecarConfigurarCampo(F("CODIGOCAUSA"));
    ChecarConfigurarAutoValor(F("CODIGOCAUSA"));
  } else if (IguaisSemCaixa(nome, "NOVOEMPREGOAVPREVIO")) {
    AjustarDataPgtoResc();
  } else if (IguaisSemCaixa(nome, "INICIOCONTAGEM")) {
    ChecarConfigurarCampo(F("CODIGOCAUSA"));
  } else {
    for (const char* n : {"DATARESC", "DATAAVPREVIO", "CODIGOCAUSA", "DISPENSAAVPREVIO", "AVISOPREVIO",
                          "DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV"})
      if (IguaisSemCaixa(nome, n)) {
        ChecarConfigurarCampo(campo);
        ChecarConfigurarAutoValor(campo);
      }
  }
}

// The form's change handlers, run by the server when a field changes.
void TnRuvDmRescisaoBase::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisaoeSocial::nClientDataSetChange(campo);
  if (reagindo_ > 0 || Importacao()) return;
  const TnReagindo reagindo(reagindo_);
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "CUMPRIUJORNADAINTEGRALSEMAFAST") && FDiasTrab) {
    FDiasTrab->SetCumpriuJornadaIntegral(Texto(nome) == "1");
    FDiasTrab->SetSabadoCompensadoSemanaAfast(Texto("JORNADATRABSABCOMPENSEMAFAST") == "1");
    SetInt("DIASTRAB", FDiasTrab->DiasTrabTotal());
    if (Texto(nome) != "1") F("JORNADATRABSABCOMPENSEMAFAST").DefinirValor(TnValor(std::string("0")));
  } else if (IguaisSemCaixa(nome, "JORNADATRABSABCOMPENSEMAFAST") && FDiasTrab) {
    FDiasTrab->SetSabadoCompensadoSemanaAfast(Texto(nome) == "1");
    SetInt("DIASTRAB", FDiasTrab->DiasTrabTotal());
  } else if (IguaisSemCaixa(nome, "DIASTRAB") && FDiasTrab) {
    FDiasTrab->SetDiasTrabTotal(Int(nome));
  } else if (IguaisSemCaixa(nome, "NOVOEMPREGOAVPREVIO")) {
    AjustarCamposAvisoPrevio(false);
  } else if (IguaisSemCaixa(nome, "COMPLEMENTAR")) {
    ComplementarChange();
  } else if (IguaisSemCaixa(nome, "AVISOPREVIO")) {
    // A saved termination's notice days are recalculated for the new kind
    // (as the field is left): whoever changes it confirms first, and "Não"
    // ends the edit with the row as it was saved.
    const ITnInterlocutor* interlocutor = InterlocutorDe(Contexto());
    if (nClientDataSet().State() == TnDataSetState::dsEdit && !FEhReintegracao && !ModoTeste() &&
        (Cloud() || Interativo() || (interlocutor && interlocutor->PodePerguntar())) &&
        nMessageDlg(kPerguntaAlterarTipoAvisoPrevio, PegarTipoDialogTypeWarning(false), {"Sim", "Não"}) != 0) {
      nClientDataSet().Cancel();
      AbortarRotina(kPerguntaAlterarTipoAvisoPrevio);
    }
  }
}

void TnRuvDmRescisaoBase::ComplementarChange() {
  ChecarConfigurarCampo(F("CODIGOCAUSA"));
  if (Inserindo())
    for (const char* n : {"DIASAVISOTRAB", "DIASAVINDEN", "DIASAVREAV", "DATARESC", "DATAPGTORESC", "DIASESTABIL",
                          "DIASTRAB"})
      ChecarConfigurarCampo(F(n));
  ChecarConfigurarAutoValor(F("DATAAVPREVIO"));
}

// ---------------------------------------------------------------- derived values

void TnRuvDmRescisaoBase::ConfiguraDiasTrab() {
  AdicionarLogProcessosRescisao("ConfiguraDiasTrab");
  if (nClientDataSet().IsEmpty() && !Editando()) {
    FDiasTrab.reset();
    return;
  }
  FDiasTrab = CriarDiasTrabRescisao(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Data("DATARESC"),
                                    Texto("CUMPRIUJORNADAINTEGRALSEMAFAST") == "1",
                                    Texto("JORNADATRABSABCOMPENSEMAFAST") == "1", Int("DIASTRAB"));
}

void TnRuvDmRescisaoBase::AjustarDiasTrab() {
  if (!Editando() || Int("TIPORESCISAO") > 1) return;
  const std::optional<bool> saldo = FlagCausaPeloTempo("SALDOSALARIO1", "SALDOSALARIO2");
  SetInt("DIASTRAB", DiasTrabRescisao({.codigoEmpresa = Int("CODIGOEMPRESA"),
                                       .codigoFuncContr = Int("CODIGOFUNCCONTR"),
                                       .dataResc = Data("DATARESC"),
                                       .dataAdm = FDataAdm,
                                       .pagaSaldo = saldo && *saldo && FDiasTrabHabilitado,
                                       .categESocial = CategoriaESocial(),
                                       .cumpriuJornadaIntegral = Texto("CUMPRIUJORNADAINTEGRALSEMAFAST") == "1",
                                       .sabadoCompensado = Texto("JORNADATRABSABCOMPENSEMAFAST") == "1"}));
  ConfiguraDiasTrab();
}

void TnRuvDmRescisaoBase::AjustarEstabilidade() {
  if (!Editando() || Int("TIPORESCISAO") > 1 || Nulo("DATARESC")) return;
  const TnData resc = Data("DATARESC");
  SetInt("DIASESTABIL", 0);
  const int dias = DiasEstabilidadeRescisao(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), resc);
  const std::optional<bool> estabil = FlagCausaPeloTempo("ESTABILRESC", "ESTABILRESC2");
  if (dias > 0 && estabil && *estabil && FDiasEstabilHabilitado) SetInt("DIASESTABIL", dias);
}

void TnRuvDmRescisaoBase::ControleHomologacao(TnField* /*campo*/) {
  if (FCodigoSind <= 0) return;
  SetCurSindicato(FCodigoSind, Data("DATARESC"));
  const TnValor limite = ValorSindicato("MESESHOMOLOGRESC");
  if (limite.EhNulo()) return;
  const bool habilitar = HomologacaoHabilitada(InteiroOuZero(limite), FDataAdm, Data("DATARESC"), Int("DIASAVINDEN"));
  EdEnabledField("DATAHOMOLOGRESC", habilitar);
  EdEnabledField("LOCALHOMOLOGRESC", habilitar);
}

void TnRuvDmRescisaoBase::PegarDadosExperiencia() {
  FDiasExp = FDiasProrrog = 0;
  FDataFimExp = FDataFimProrog = TnData();
  if (!curFuncionario || curFuncionario->IsEmpty() || FDataAdm.EhZero()) return;
  FDiasExp = InteiroOuZero(curFuncionario->FieldByName("DIACONTREXP").Valor());
  FDiasProrrog = InteiroOuZero(curFuncionario->FieldByName("DIAPRORROGCONTREXP").Valor());
  if (FDiasExp > 0) FDataFimExp = FDataAdm.SomarDias(FDiasExp - 1);
  if (FDiasProrrog > 0) FDataFimProrog = FDataAdm.SomarDias(FDiasExp + FDiasProrrog - 1);
}

void TnRuvDmRescisaoBase::AjustarDataPgtoResc() {
  if (!Editando() || Nulo("DATARESC") || FDataAdm.EhZero()) return;
  FDataPagtoRescSugerida = CalcularDataPgtoRescisao(FDadosRescisao, Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"),
                                                    Int("AVISOPREVIO"), Int("CODIGOPERCALCULO"), Int("TIPORESCISAO"),
                                                    Data("DATARESC"));
  F("DATAPGTORESC").DefinirValor(TnValor(FDataPagtoRescSugerida));
}

void TnRuvDmRescisaoBase::SetarSalarioFinal(TnField* /*campo*/) {
  if (Nulo("CODIGOFUNCCONTR") || Nulo("DATARESC") || FEhReintegracao) return;
  F("SALFINAL").DefinirValor(
      TnValor(payroll::PegarSalarioContratualFuncionario(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Data("DATARESC"))));
}

// The previous month's FGTS goes with the monthly collection unless the
// termination falls before its due date; the comparison with the due date
// is the checks' unit's (ValidarFGTSMesAnterior), pointed at here.
void TnRuvDmRescisaoBase::AjustarFGTSMesAnt(TnField* /*campo*/) {
  if (!Editando()) return;
  const bool avisoOuSemTela = FHeAvisoPrevio || !Interativo();
  if (const auto fgts = FGTSMesAnteriorSugerido(FHeAvisoPrevio, Interativo(), Data("DATARESC"),
                                                avisoOuSemTela ? 0 : FlagCausa("EMITEGRFC"), Int("TIPORESCISAO")))
    SetInt("FGTSMESANT", *fgts);
}

void TnRuvDmRescisaoBase::HAbilitaDesabilitaAPP() {
  const bool app = FlagCausa("AVISOPREVIOPROP") == 1;
  for (const char* campo : {"DIASAVPROP", "AVISOPREPROPFERIAS", "AVISOPREPROP13"})
    if (nClientDataSet().FindField(campo)) EdEnabledField(campo, app);
}

// ---------------------------------------------------------------- notice

int TnRuvDmRescisaoBase::PegarTipoDemissao() { return corvane::PegarTipoDemissao(Int("CODIGOCAUSA")); }

void TnRuvDmRescisaoBase::AjustarCamposAvisoPrevio(bool validando) {
  AdicionarLogProcessosRescisao("AjustarCamposAvisoPrevio");
  if (Nulo("CODIGOCAUSA") || TextoCausa("CODIGOCAUSA").empty()) return;
  const TnCausaAvisoPrevio causa = CausaAvisoPrevio([this](std::string_view c) { return FlagCausa(c); },
                                                    TemMaisDeUmAno(), PegarTipoDemissao());
  const TnHabilitacaoAvisoPrevio h = HabilitacaoAvisoPrevio(causa, Int("AVISOPREVIO"),
                                                            Texto("DISPENSAAVPREVIO") == "1",
                                                            Texto("NOVOEMPREGOAVPREVIO") == "1");
  FDiasAvIndenHabilitado = h.diasAvInden;
  FDiasAvReavHabilitado = h.diasAvReav;
  FDiasEstabilHabilitado = h.diasEstabil;
  FDiasTrabHabilitado = h.diasTrab;
  FDiasAvisoTrabHabilitado = h.diasAvisoTrab;
  if (validando) return;
  EdEnabledField("DIASAVINDEN", h.diasAvInden);
  EdEnabledField("DIASAVREAV", h.diasAvReav);
  EdEnabledField("DIASESTABIL", h.diasEstabil);
  EdEnabledField("DIASTRAB", h.diasTrab);
  EdEnabledField("DIASGRATIF", h.diasGratif);
  EdEnabledField("DISPENSAAVPREVIO", h.dispensaAvPrevio);
  EdEnabledField("NOVOEMPREGOAVPREVIO", h.novoEmpregoAvPrevio);
  EdEnabledField("DIASAVISOTRAB", h.diasAvisoTrab);
}

int TnRuvDmRescisaoBase::PegarDiasAvisoPrevio() {
  TnPedidoDiasAvisoPrevio p;
  p.codigoEmpresa = Int("CODIGOEMPRESA");
  p.codigoFuncContr = Int("CODIGOFUNCCONTR");
  p.codigoSindicato = FCodigoSind;
  p.dataAdmissao = FDataAdm;
  p.dataAvisoPrevio = Data("DATAAVPREVIO");
  p.diasAvIndenHabilitado = FDiasAvIndenHabilitado;
  p.diasAvReavHabilitado = FDiasAvReavHabilitado;
  p.diasAvisoTrabHabilitado = FDiasAvisoTrabHabilitado;
  p.diasAvisoTrab = Int("DIASAVISOTRAB");
  p.diasAvInden = Int("DIASAVINDEN");
  p.diasAvReav = Int("DIASAVREAV");
  p.tipoDemissao = PegarTipoDemissao();
  if (FCodigoSind > 0) SetCurSindicato(FCodigoSind, Data("DATARESC"));
  p.contaAvisoNoTempo = InteiroOuZero(ValorSindicato("CONTTEMPAVISPREVNOAVISPREV")) == 1;
  p.inicioContagemSeguinte = Texto("INICIOCONTAGEM") == "2";
  p.avisoPrevio = Int("AVISOPREVIO");
  const std::string sefip = Texto("TIPOAFASTSEFIP");
  p.tipoAfastSefip = sefip;
  return corvane::PegarDiasAvisoPrevio(p, FControleAvisoPrevio);
}

bool TnRuvDmRescisaoBase::BuscarRescisaoAcordoSindConvencaoDividido(int /*codigoEmpresa*/, int /*codigoFuncContr*/,
                                                                   std::string_view tipoAfastSefip,
                                                                   bool /*ehIndenizado*/) {
  if (!AcordoDivideAvisoPrevio(tipoAfastSefip, 1) || FCodigoSind <= 0) return false;
  SetCurSindicato(FCodigoSind, Data("DATARESC"));
  return AcordoDivideAvisoPrevio(tipoAfastSefip, InteiroOuZero(ValorSindicato("RESCISAOACORDO")));
}

// A partly worked notice with more worked days than suggested leaves no
// indemnified days (never a negative count); the check of the total days
// before the save asks about it.
void TnRuvDmRescisaoBase::ConfiguraAvisoPrevio(TnField* campo) {
  AjustarCamposAvisoPrevio(false);
  FDiasAvisoPrevio = PegarDiasAvisoPrevio();
  if (!Editando()) return;
  const TnReagindo reagindo(reagindo_);
  const bool soDatas = Int("TIPORESCISAO") > 1 || EhRescisaoBase(campo, "DIASAVINDEN") || EhRescisaoBase(campo, "DIASAVREAV");
  if (!soDatas) {
    const bool acordo =
        BuscarRescisaoAcordoSindConvencaoDividido(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Texto("TIPOAFASTSEFIP"), true);
    const TnDiasAvisoPrevio dias =
        DividirDiasAvisoPrevio(Int("AVISOPREVIO"), FDiasAvisoPrevio, Int("DIASAVISOTRAB"), EhRescisaoBase(campo, "DIASAVISOTRAB"),
                               acordo, FDiasAvReavHabilitado, Texto("TIPOAFASTSEFIP"));
    if (Int("AVISOPREVIO") == 3) SetInt("DIASAVINDEN", 0);
    if (!Nulo("CODIGOCAUSA") && !Nulo("DATAAVPREVIO")) {
      SetInt("DIASAVINDEN", dias.indenizados);
      SetInt("DIASAVREAV", dias.reavidos);
      SetInt("DIASAVISOTRAB", dias.trabalhados);
      const TnData resc = DataRescisaoPeloAviso(Int("AVISOPREVIO"), Data("DATAAVPREVIO"), dias.trabalhados,
                                                Texto("INICIOCONTAGEM") == "2");
      if (!resc.EhZero()) F("DATARESC").DefinirValor(TnValor(resc));
      ConfiguraFuncionario();
      AjustarDiasTrab();
      AjustarEstabilidade();
      AjustarDataPgtoResc();
    }
  }
  AtualizaDataFinalAvPrev();
  AjustarFGTSMesAnt(campo);
}

void TnRuvDmRescisaoBase::AtualizaDataFinalAvPrev() {
  const int dias = Int("DIASAVINDEN") + Int("DIASAVISOTRAB") + Int("DIASAVREAV");
  const bool temChave = !Nulo("CODIGOEMPRESA") && !Nulo("CODIGOFUNCCONTR");
  FDataFinalAV = temChave && FDiasAvIndenHabilitado
                     ? DataFinalAviso(Data("DATAAVPREVIO"), dias, Texto("INICIOCONTAGEM") == "1")
                     : TnData();
}

std::string TextoDataFinalAviso(TnData dataAviso, int dias, int diasAvisoTrab, bool contaDoDiaDoAviso) {
  if (dataAviso.EhZero() || dias < 1) return {};
  return DataComDiaSemana(DataFinalAviso(dataAviso, dias + diasAvisoTrab, contaDoDiaDoAviso));
}

void TnRuvDmRescisaoBase::HabilitarDesabilitarCampoAvisoPrevio() {
  EdEnabledField("INICIOCONTAGEM", true);
  EdEnabledField("DATAAVPREVIO", true);
  const int aviso = Int("AVISOPREVIO");
  if (aviso == 2) {
    EdEnabledField("INICIOCONTAGEM", false);
    if (Editando()) F("INICIOCONTAGEM").DefinirValor(TnValor(std::string("2")));
  } else if (aviso == 3) {
    EdEnabledField("DATAAVPREVIO", false);
    EdEnabledField("INICIOCONTAGEM", false);
  }
}

void TnRuvDmRescisaoBase::ConfigurarCampoAvisoPrevio() {
  HabilitarDesabilitarCampoAvisoPrevio();
  if (FCodigoSind > 0 && Editando() && curSindicato) {
    if (Int("AVISOPREVIO") == 4)
      F("DIASAVISOTRAB").DefinirValor(ValorSindicato("DIASAVISOTRAB"));
    else
      F("DIASAVISOTRAB").Clear();
  }
  ConfiguraFuncionario();
}

// ---------------------------------------------------------------- label and refresh

bool TnRuvDmRescisaoBase::NaoEhColetivo() const { return !IguaisSemCaixa(Nome(), kInstanciaAvisoPrevioColetivo); }

void TnRuvDmRescisaoBase::AtualizarDMAlterados() {
  AdicionarLogProcessosRescisao("AtualizarDMAlterados");
  if (Web() || HttpExe() || Nome() == kInstanciaRescisaoSimulKIV) return;
  int empresa = Int("CODIGOEMPRESA");
  if (empresa == 0) empresa = std::atoi(PegarValorExternalVar("gCodigoEmpresa").c_str());
  const int contrato = Int("CODIGOFUNCCONTR");
  if (empresa == 0) return;
  const std::string condicao =
      "CodigoEmpresa = " + std::to_string(empresa) + " and CodigoFuncContr = " + std::to_string(contrato);
  for (const char* classe : kClassesAtualizarTodas) fw::AtualizarDM(classe);
  for (const char* classe : kClassesAtualizarContrato) fw::AtualizarDMRecord(classe, condicao);
}

}  // namespace corvane
