// The field configuration of the complete registration: what is enabled,
// required or cleared, for the whole row or the one field that changed.
#include "nCamposFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include "nCopiaSocioFuncionario_U.h"
#include "nRegrasCamposCadastro_U.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nFuncoesPessoaFolha_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// A rule marked for some fields runs for the whole row (campo null) and for
// a change of one of them.
bool Para(const TnField* campo, std::initializer_list<const char*> nomes) {
  if (!campo) return true;
  for (const char* n : nomes)
    if (IguaisSemCaixa(campo->Nome(), n)) return true;
  return false;
}

bool EhUm(std::string_view valor, std::initializer_list<std::string_view> valores) {
  for (std::string_view v : valores)
    if (valor == v) return true;
  return false;
}

bool EhUm(int valor, std::initializer_list<int> valores) {
  for (int v : valores)
    if (valor == v) return true;
  return false;
}

void Habilitar(TnDMClientDataSet& dm, std::initializer_list<const char*> campos, bool habilitado) {
  for (const char* c : campos) dm.EdEnabledField(c, habilitado);
}

void Exigir(TnDMClientDataSet& dm, std::initializer_list<const char*> campos, bool obrigatorio) {
  for (const char* c : campos) dm.EdRequiredField(c, obrigatorio);
}

void HabilitarEExigir(TnDMClientDataSet& dm, std::initializer_list<const char*> campos, bool sim) {
  Habilitar(dm, campos, sim);
  Exigir(dm, campos, sim);
}

std::string Texto(const TnClientDataSet& ds, const char* campo) { return TextoAparadoDoCampo(ds.FieldByName(campo)); }

int Inteiro(const TnClientDataSet& ds, const char* campo) { return InteiroDoCampo(ds.FieldByName(campo)); }

bool Preenchido(const TnClientDataSet& ds, const char* campo) {
  const std::string t = Texto(ds, campo);
  return !t.empty() && t != "0";
}

// Writes only a value that differs, so that a configuration pass does not
// mark an unchanged row as changed. A field the person may not type still
// takes the value its rule gives.
void Atribuir(TnClientDataSet& ds, const char* campo, const TnValor& valor) {
  TnField& f = ds.FieldByName(campo);
  const TnValor novo = valor.EhNulo() ? valor : valor.Converter(f.Tipo());
  if (f.EhNulo() == novo.EhNulo() && (novo.EhNulo() || f.ComoString() == novo.ComoString())) return;
  DefinirValorProtegido(f, novo);
}

// A global parameter of the module's user.
std::string Global(const TnDM& dm, const char* nome) {
  return dm.TemContexto() ? dm.Contexto().PegarValorExternalVar(nome) : std::string();
}

constexpr const char* kGrupoCTPS[] = {"UTILIZACARTEIRADIGITAL", "NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"};

constexpr int kCategoriaIntermitente = 111;
constexpr int kCategoriaTemporario = 106;

}  // namespace

bool TnCamposFuncionarioCompleto::TemLinhaConfiguravel() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  return dm_.TemContexto() && ds.Active() && (ds.EmEdicao() || !ds.IsEmpty());
}

// ---------------------------------------------------------------- the contract type of the row

const TnTipoContratoLido& TnCamposFuncionarioCompleto::TipoContratoDaLinha() const {
  static const TnTipoContratoLido nenhum;
  if (!TemLinhaConfiguravel()) return nenhum;
  const TnField& tipo = dm_.nClientDataSet().FieldByName("CODIGOTIPOCONTR");
  if (tipo.EhNulo()) return nenhum;
  const int codigo = tipo.ComoInteger();
  if (!tipoContratoLido_ || tipoContratoLido_->first != codigo)
    tipoContratoLido_.emplace(codigo, LerTipoContrato(dm_.Contexto().Conexao(), codigo));
  return tipoContratoLido_->second;
}

std::string TnCamposFuncionarioCompleto::TipoContr() const { return TipoContratoDaLinha().tipoContr; }

// ---------------------------------------------------------------- the whole configuration

void TnCamposFuncionarioCompleto::Configurar(TnField* campo) {
  if (!TemLinhaConfiguravel()) return;
  ConfigurarCamposTipoContrato();
  ConfigurarMatriculaESocial();
  ConfigurarCamposCaged();
  ConfigurarCamposImposto();
  ConfigurarCamposConselho();
  ConfigurarPagamento();
  if (Para(campo, {"CODIGOTIPOCONTR"})) ConfigurarSwitchesTipoContrato();
  const TnClientDataSet& ds = dm_.nClientDataSet();
  dm_.EdEnabledField("PERCADTO", EhUm(Inteiro(ds, "RECEBEADTO"), {1, 2, 4}));
  Habilitar(dm_, {"DATAOPCAOFGTS", "CONTAFGTS"}, Texto(ds, "OPTANTEFGTS") == "1");
  HabilitarReservista(dm_);
  ConfigurarCamposEstrangeiro();
  // One PPP mark, from all seven flags, whichever of them changed.
  ConfigurarDeficiencias(dm_, campo, campo != nullptr);
  ConfigurarCamposEmpresa();
  // Never typed here: the mark follows the deficiency flags.
  dm_.EdEnabledField("BRPDHPPP", false);
  ConfigurarValeTransporte();
  if (Para(campo, {"DESCCONTRIBSIND", "CODIGOTIPOCONTR"})) ConfigurarMesContribuicaoSindical();
  if (Para(campo, {"CODIGOSIND", "DESCTAXAASSIST"})) ConfigurarTaxaAssistencial();
  ConfigurarDescricoes(campo);
  if (campo) ConfigurarContribuicaoSindicalAdmissao(*campo);
  ConfigurarDocumentos(campo);
  ConfigurarAprendiz(campo);
  ConfigurarPrazoDeterminado(campo);
  if (Para(campo, {"MOTIVOCONTRAT", "CATEGESOCIAL"})) ConfigurarTrabalhoTemporario();
  ConfigurarSupervisorEstagio(campo);
  ConfigurarCamposCategOrigem(campo);
  ConfigurarCamposCedido(campo);
  if (Para(campo, {"CODIGOTIPOCONTR", "CATEGESOCIAL"})) ConfigurarHabilitacaoIntermitente();
  if (Para(campo, {"CODIGOTIPOCONTR", "CATEGESOCIAL"})) ConfigurarEstagio();
  ConfigurarCampoIntermitente(campo);
  ConfigurarCampoCTPS(campo);
}

// The bank account for a bank payment, the bank for a cheque too; the PIX
// key for a bank payment; the foreign tax id for an address abroad.
void TnCamposFuncionarioCompleto::ConfigurarPagamento() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int modo = Inteiro(ds, "MODOPGTO");
  Habilitar(dm_, {"TIPOCONTA", "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA"}, modo == 3);
  dm_.EdEnabledField("CODIGOBANCO", modo == 2 || modo == 3);
  Habilitar(dm_, {"TIPOPIX", "TIPOCHAVEPIX", "CHAVEPIX", "CHAVEPIXQRCODE"}, modo == 3);
  const bool exterior = EmMaiusculas(Texto(ds, "SIGLAESTADO")) == kSiglaEstadoExterior;
  dm_.EdEnabledField("INDNUMEROIDENTFISCAL", exterior);
  dm_.EdEnabledField("NUMEROIDENTFISCAL", exterior && Inteiro(ds, "INDNUMEROIDENTFISCAL") == 1);
}

// Directors have no union nor wage category; vacations follow the type's
// entitlement; the carnet salary is typed on admission of those who pay
// their own social security.
void TnCamposFuncionarioCompleto::ConfigurarSwitchesTipoContrato() {
  const TnTipoContratoLido& tipo = TipoContratoDaLinha();
  const std::string& k = tipo.tipoContr;
  dm_.EdEnabledField("CODIGOCATEG", !EhTipoDiretor(k));
  HabilitarEExigir(dm_, {"CODIGOSIND"}, !EhTipoDiretor(k));
  const bool semFerias = EhTipoDiretor(k) || k == "11";
  const bool ferias = tipo.achado && !semFerias ? tipo.temDireitoFerias : !semFerias;
  // The first acquisition period is a new contract's: one loaded for editing
  // has its periods already.
  HabilitarEExigir(dm_, {"DATAINPERAQUIS"}, ferias && !dm_.Estado().emEdicao);
  dm_.EdEnabledField("SALCARNE", dm_.nClientDataSet().State() == TnDataSetState::dsInsert && EhTipoGPSIndividual(k));
}

void TnCamposFuncionarioCompleto::ConfigurarValeTransporte() {
  if (Global(dm_, "gUtilValeTransp") == "1") return;
  Habilitar(dm_, {"PREVTERMAFASTVT", "NUMEROCARTAOVT"}, Preenchido(dm_.nClientDataSet(), "CODIGOESCVT"));
}

// The month of the union contribution: a director whose contribution is not
// deducted gives none; anyone else does.
void TnCamposFuncionarioCompleto::ConfigurarMesContribuicaoSindical() {
  dm_.EdRequiredField("MESCONTRIBSIND", !(EhTipoDiretor(TipoContr()) && Texto(dm_.nClientDataSet(), "DESCCONTRIBSIND") != "1"));
}

// The union's latest assistance-fee rule says whether the fee is deducted
// on admission in a month of the worker's choice ("2"); otherwise it is the
// admission month.
void TnCamposFuncionarioCompleto::ConfigurarTaxaAssistencial() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  std::string desconto = "1";
  if (const TnField& sind = ds.FieldByName("CODIGOSIND"); !sind.EhNulo()) {
    const TnValor v = PegarValorCampo(dm_.Contexto().Conexao(), "SINDCONTRIB", "DESCONTADMASSISTENCIAL",
                                      "CODIGOSIND = :S AND CONTRIBSIND = 2 AND " +
                                          CondicaoVigente({.tabela = "SINDCONTRIB", .coluna = "DATAINICIAL",
                                                           .chaves = {{"CODIGOSIND", ":S2"}},
                                                           .extra = "X.CONTRIBSIND = 2"}),
                                      {{"S", sind.Valor()}, {"S2", sind.Valor()}});
    if (!v.EhNulo() && !ApararEspacos(v.ComoString()).empty()) desconto = ApararEspacos(v.ComoString());
  }
  const bool escolhido = desconto == "2";
  HabilitarEExigir(dm_, {"MESTAXAASSISTENCIAL"}, escolhido);
  const TnField& admissao = ds.FieldByName("DATAADM");
  if (!escolhido && ds.State() == TnDataSetState::dsInsert && !admissao.EhNulo())
    Atribuir(ds, "MESTAXAASSISTENCIAL", TnValor(admissao.ComoData().Mes()));
}

void TnCamposFuncionarioCompleto::ConfigurarDescricoes(const TnField* campo) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (Para(campo, {"DESCRSAL", "TIPOSALARIO"}))
    HabilitarEExigir(dm_, {"DESCRSAL"}, EhUm(Inteiro(ds, "TIPOSALARIO"), {2, 6}));
  if (Para(campo, {"DESCRTIPOJORNADA", "TIPOJORNADA"})) {
    HabilitarEExigir(dm_, {"DESCRTIPOJORNADA"}, DescrTipoJornadaEditavel());
    if (LimparDescrTipoJornada()) dm_.EdClearField("DESCRTIPOJORNADA");
  }
  if (Para(campo, {"MOTIVOCONTRAT"})) dm_.EdEnabledField("CODIGOFUNCCONTRSUBST", Inteiro(ds, "MOTIVOCONTRAT") == 1);
  if (Para(campo, {"POSSUIALVARA"})) dm_.EdEnabledField("CODIGOPROCESSOJUDADM", Texto(ds, "POSSUIALVARA") == "1");
}

// The union contribution of the admission year: admitted up to 1 March the
// worker pays it in March here; in March the person says whether it was
// paid elsewhere; from April on it was, unless the person says otherwise,
// and a worker admitted in December pays it in December or January.
void TnCamposFuncionarioCompleto::ConfigurarContribuicaoSindicalAdmissao(const TnField& campo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& admissao = ds.FieldByName("DATAADM");
  if (admissao.EhNulo()) return;
  const TnData d = admissao.ComoData();
  const bool editando = ds.EmEdicao();
  const bool ateMarco = d <= TnData::DeAnoMesDia(d.Ano(), 3, 1);
  const bool marco = !ateMarco && d.Mes() == 3;
  const bool dezembro = d.Mes() == 12;
  const std::int16_t kMarco = 3;
  if (IguaisSemCaixa(campo.Nome(), "DATAADM")) {
    if (editando) {
      Atribuir(ds, "DESCANOADMISSAO", TnValor(std::string(ateMarco || marco ? "0" : "1")));
      Atribuir(ds, "MESCONTRIBSIND", TnValor(kMarco));
    }
    dm_.EdEnabledField("DESCANOADMISSAO", !ateMarco);
    dm_.EdEnabledField("MESCONTRIBSIND", marco);
    return;
  }
  if (!editando) return;
  const bool descontou = Texto(ds, "DESCANOADMISSAO") != "0";
  if (IguaisSemCaixa(campo.Nome(), "DESCANOADMISSAO")) {
    dm_.EdEnabledField("MESCONTRIBSIND", !descontou);
    if (descontou)
      Atribuir(ds, "MESCONTRIBSIND", TnValor(kMarco));
    else if (dezembro)
      Atribuir(ds, "MESCONTRIBSIND", TnValor(std::int16_t{12}));
    else if (d.Mes() >= 4)
      Atribuir(ds, "MESCONTRIBSIND", TnValor(static_cast<std::int16_t>(d.Mes() + 1)));
    return;
  }
  if (!IguaisSemCaixa(campo.Nome(), "MESCONTRIBSIND") || !dezembro) return;
  if (descontou) {
    dm_.EdEnabledField("DESCANOADMISSAO", true);
    dm_.EdEnabledField("MESCONTRIBSIND", false);
    Atribuir(ds, "MESCONTRIBSIND", TnValor(kMarco));
    return;
  }
  dm_.EdEnabledField("MESCONTRIBSIND", true);
  const int mes = Inteiro(ds, "MESCONTRIBSIND");
  if (mes == 1 || mes == 12) return;
  Atribuir(ds, "MESCONTRIBSIND", TnValor(std::int16_t{12}));
  throw EnField("MESCONTRIBSIND", kMsgMesContribSindDezembro);
}

// The work card and the identity documents are given whole or not at all.
void TnCamposFuncionarioCompleto::ConfigurarDocumentos(const TnField* campo) {
  ExigirGrupoDocumentos(dm_, kGrupoCTPS, campo);
  // The nationality rule already asks a foreigner's RNE whole; the group
  // rule would release it while both fields are still empty.
  ExigirDocumentosPessoais(dm_, campo, dm_.EhLeiauteSimplificadoEmpresa(), !RNEExigidoPelaNacionalidade());
}

void TnCamposFuncionarioCompleto::ConfigurarAprendiz(const TnField* campo) {
  const bool aprendiz = TipoContratoDaLinha().categESocial == 103;
  if (Para(campo, {"EMPCONTRATAPRENDIZ", "CODIGOTIPOCONTR"})) dm_.EdEnabledField("EMPCONTRATAPRENDIZ", aprendiz);
  if (Para(campo, {"CODIGOCURSOFORM", "CODIGOTIPOCONTR"})) dm_.EdEnabledField("CODIGOCURSOFORM", aprendiz);
}

// A fixed-term type states its fact and the early-termination clause,
// except a Verde Amarelo one, which may anticipate the 13th and vacations.
void TnCamposFuncionarioCompleto::ConfigurarPrazoDeterminado(const TnField* campo) {
  const TnTipoContratoLido& tipo = TipoContratoDaLinha();
  const bool verdeAmarelo = EhCategoriaVerdeAmarelo(tipo.categESocial);
  const bool prazo = tipo.tipoContr == "01" && !verdeAmarelo;
  if (Para(campo, {"CODIGOTIPOCONTR"})) HabilitarEExigir(dm_, {"CODIGOTIPOFATO", "CLAUSULAASSEGRESC"}, prazo);
  if (Para(campo, {"CODIGOTIPOCONTR", "CATEGESOCIAL"})) dm_.EdEnabledField("ANTECIPDECIMOTERCEIROEFERIAS", verdeAmarelo);
}

// A temporary worker states why and how the contract was made, and whom
// the worker replaces.
void TnCamposFuncionarioCompleto::ConfigurarTrabalhoTemporario() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const bool temporario = Inteiro(ds, "CATEGESOCIAL") == kCategoriaTemporario;
  HabilitarEExigir(dm_, {"MOTIVOCONTRAT", "JUSTCONTR"}, temporario);
  HabilitarEExigir(dm_, {"TPINCLCONTR"}, temporario && !dm_.EhLeiauteSimplificadoEmpresa());
  HabilitarEExigir(dm_, {"CODIGOFUNCCONTRSUBST"}, temporario && Inteiro(ds, "MOTIVOCONTRAT") == 1);
}

void TnCamposFuncionarioCompleto::ConfigurarHabilitacaoIntermitente() {
  const bool intermitente = Inteiro(dm_.nClientDataSet(), "CATEGESOCIAL") == kCategoriaIntermitente;
  static constexpr std::initializer_list<const char*> kConvocacao = {
      "CODIGOCONVOCACAO", "DATACONVOCACAO", "HORACONVOCACAO", "DATAPAGAMENTO",
      "SITUACAO",         "DATASITUACAO",   "HORASITUACAO",   "STATUS"};
  Habilitar(dm_, kConvocacao, intermitente);
  dm_.EdEnabledField("INDICATIVOLOCAL", intermitente);
  Exigir(dm_, kConvocacao, false);
  HabilitaCamposLocalTrabalho();
}

// An intern is a grant holder (Bolsista) of an internship category.
void TnCamposFuncionarioCompleto::ConfigurarEstagio() {
  const int categoria = Inteiro(dm_.nClientDataSet(), "CATEGESOCIAL");
  const bool estagiario = TipoContratoDaLinha().bolsista && EhUm(categoria, {901, 902, 903});
  Habilitar(dm_, {"AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO", "CODIGOSUPERVISORESTAGIO"}, estagiario);
  dm_.EdRequiredField("INSTITUICAOENSINO", estagiario);
  HabilitarEExigir(dm_, {"NATUREZAESTAGIO", "NIVELESTAGIO"}, categoria == 901);
}

// ---------------------------------------------------------------- intermittent worker and work card

void TnCamposFuncionarioCompleto::ConfigurarCampoIntermitente(const TnField* campo) {
  if (!TemLinhaConfiguravel()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (Inteiro(ds, "CATEGESOCIAL") != kCategoriaIntermitente) return;
  if (Para(campo, {"DATACONVOCACAO"})) ActiveRequiredIntermitente();
  if (campo && IguaisSemCaixa(campo->Nome(), "SITUACAO")) {
    TrocarListaStatus();
    const TnField& situacao = ds.FieldByName("SITUACAO");
    const bool respondida = !situacao.EhNulo() && EhUm(InteiroDoCampo(situacao), {0, 2});
    Habilitar(dm_, {"DATASITUACAO", "HORASITUACAO"}, respondida);
    dm_.EdRequiredField("DATASITUACAO", respondida);
  }
  if (campo && IguaisSemCaixa(campo->Nome(), "CODIGOCONVOCACAO") && ds.FieldByName("DATACONVOCACAO").EhNulo())
    PreencherDataConvocacao();
  if (Para(campo, {"INDICATIVOLOCAL"})) HabilitaCamposLocalTrabalho();
}

void TnCamposFuncionarioCompleto::TrocarListaStatus() {
  const std::string lista = TrocarNomesValores();
  dm_.GetDefinicao("STATUS").TrocarNomesValores(lista);
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& status = ds.FieldByName("STATUS");
  if (ds.EmEdicao() && !status.EhNulo() && !TnNomesValores::Ler(lista).ContemValor(status.ComoString()))
    ds.FieldByName("STATUS").Clear();
}

void TnCamposFuncionarioCompleto::PreencherDataConvocacao() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& convocacao = ds.FieldByName("CODIGOCONVOCACAO");
  if (!ds.EmEdicao() || convocacao.EhNulo()) return;
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  const TnValor inicio =
      PegarValorCampo(dm_.Contexto().Conexao(), "CONVOCACAOINTERMITENTE", "DATAINICIAL",
                      "CODIGOEMPRESA = :E AND CODIGOCONVOCACAO = :C",
                      {{"E", empresa.EhNulo() ? TnValor(dm_.CodigoEmpresa()) : empresa.Valor()}, {"C", convocacao.Valor()}});
  if (inicio.EhNulo()) return;
  ds.FieldByName("DATACONVOCACAO").DefinirValor(inicio.ComoData().SomarDias(-4));
}

void TnCamposFuncionarioCompleto::ConfigurarCampoCTPS(const TnField* campo) {
  if (!TemLinhaConfiguravel()) return;
  if (!Para(campo, {"UTILIZACARTEIRADIGITAL", "NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"})) return;
  Exigir(dm_, {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"}, CampoPreenchido(dm_.nClientDataSet().FieldByName("NUMEROCTPS")));
}

void TnCamposFuncionarioCompleto::ActiveRequiredIntermitente() {
  if (!TemLinhaConfiguravel()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.FieldByName("CODIGOCONVOCACAO").EhNulo() && ds.FieldByName("DATACONVOCACAO").EhNulo()) return;
  Exigir(dm_, {"CODIGOCONVOCACAO", "DATACONVOCACAO", "DATAPAGAMENTO", "SITUACAO", "STATUS"}, true);
  const TnField& situacao = ds.FieldByName("SITUACAO");
  dm_.EdRequiredField("DATASITUACAO", !situacao.EhNulo() && EhUm(InteiroDoCampo(situacao), {0, 2}));
}

void TnCamposFuncionarioCompleto::HabilitaCamposLocalTrabalho() {
  if (!TemLinhaConfiguravel()) return;
  Habilitar(dm_,
            {"CODIGOTIPOLOGRADLOCAL", "LOGRADOURO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CEP", "SIGLAESTADOLOCAL",
             "CODIGOMUNICLOCAL"},
            Inteiro(dm_.nClientDataSet(), "INDICATIVOLOCAL") == 1);
}

std::string TnCamposFuncionarioCompleto::TrocarNomesValores() const {
  if (!TemLinhaConfiguravel()) return "Recebido=2";
  const TnField& situacao = dm_.nClientDataSet().FieldByName("SITUACAO");
  const int s = InteiroDoCampo(situacao);
  if (situacao.EhNulo() || EhUm(s, {0, 2, 3})) return "Recebido=2";
  if (s == 1) return "Novo=0\nEnviado=1";
  return "Calculado Parcial=3\nCalculado=4\nFechado=5";
}

// ---------------------------------------------------------------- contract kind, tax and CAGED

void TnCamposFuncionarioCompleto::ConfigurarCamposTipoContrato() {
  if (!TemLinhaConfiguravel()) return;
  const std::string k = TipoContr();
  dm_.EdEnabledField("NUMEROINSCRINSS", EhUm(k, {"06", "09", "99"}));
  dm_.EdEnabledField("TIPOINSCRSEFIP", EhUm(k, {"06", "99"}));
  dm_.EdEnabledField("EMITIRCARNE", EhTipoGPSIndividual(k));
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  // Those without PIS of their own are registered in the INSS under it.
  if (EhUm(k, {"04", "08", "09"}))
    if (const std::string pis = Texto(ds, "PISFUNC"); !pis.empty()) Atribuir(ds, "NUMEROINSCRINSS", TnValor(pis));
  Atribuir(ds, "TIPOINSCRSEFIP", TnValor(InscricaoSefipDoTipo(k)));
}

void TnCamposFuncionarioCompleto::ConfigurarCamposImposto() {
  if (!TemLinhaConfiguravel()) return;
  const bool carne = EhTipoGPSIndividual(TipoContr()) && Texto(dm_.nClientDataSet(), "EMITIRCARNE") == "1";
  Habilitar(dm_, {"CODIGOIMPOSTO", "VARIACAOIMPOSTO", "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13", "INSSFOLHA"}, carne);
}

// A first job or a transfer in gets no unemployment insurance; a transfer
// states its date.
void TnCamposFuncionarioCompleto::ConfigurarCamposCaged() {
  if (!TemLinhaConfiguravel()) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string texto = Texto(ds, "TIPOADMCAGED");
  int tipo = 10;
  if (int lido = 0; !texto.empty() && std::from_chars(texto.data(), texto.data() + texto.size(), lido).ptr ==
                                           texto.data() + texto.size())
    tipo = lido;
  HabilitarEExigir(dm_, {"DATATRANSFEMP"}, tipo == 70);
  const bool semSeguro = tipo == 10 || tipo == 70;
  if (semSeguro && ds.EmEdicao()) Atribuir(ds, "RECEBSEGURODESEMPREGO", TnValor(std::string("0")));
  HabilitarEExigir(dm_, {"RECEBSEGURODESEMPREGO"}, !semSeguro);
}

void TnCamposFuncionarioCompleto::ConfigurarMatriculaESocial() { HabilitarMatriculaESocial(dm_); }

void TnCamposFuncionarioCompleto::ConfigurarCadastraTreiCap() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!TemLinhaConfiguravel() || !ds.EmEdicao() || Inteiro(ds, "CODIGOTIPOCONTR") <= 0) return;
  const TnTipoContratoLido& tipo = TipoContratoDaLinha();
  if (!tipo.achado) return;
  // Trainings are recorded of employees only.
  if (tipo.vinculo != 0)
    dm_.EdClearField("CADASTRATREICAP");
  else
    Atribuir(ds, "CADASTRATREICAP", TnValor(std::int16_t{0}));
}

void TnCamposFuncionarioCompleto::ProtegerChaveContrato(bool proteger) {
  dm_.EdReadOnlyField("CODIGOFUNCCONTR", proteger);
  dm_.EdEnabledField("CODIGOFUNCPESSOA", !proteger);
}

// ---------------------------------------------------------------- internship, origin and ceded workers

void TnCamposFuncionarioCompleto::ConfigurarSupervisorEstagio(const TnField* campo) {
  if (!TemLinhaConfiguravel()) return;
  if (!Para(campo, {"INSTITUICAOENSINO", "AGENTEINTEGRACAO"})) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  dm_.EdEnabledField("CODIGOSUPERVISORESTAGIO", Inteiro(ds, "AGENTEINTEGRACAO") > 0 || Inteiro(ds, "INSTITUICAOENSINO") > 0);
}

namespace {

// The fields of a category enabled for it alone, emptied for any other
// while the row is typed.
void ConfigurarCamposDaCategoria(TnDMClientDataSet& dm, int categoria, std::initializer_list<const char*> campos) {
  const bool dela = Inteiro(dm.nClientDataSet(), "CATEGESOCIAL") == categoria;
  for (const char* c : campos) {
    dm.EdEnabledField(c, dela);
    if (!dela) dm.EdClearField(c);
  }
}

}  // namespace

void TnCamposFuncionarioCompleto::ConfigurarCamposCategOrigem(const TnField* campo) {
  if (TemLinhaConfiguravel() && Para(campo, {"CATEGESOCIAL"}))
    ConfigurarCamposDaCategoria(dm_, 401, {"CATEGORIG", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"});
}

void TnCamposFuncionarioCompleto::ConfigurarCamposCedido(const TnField* campo) {
  if (TemLinhaConfiguravel() && Para(campo, {"CATEGESOCIAL"}))
    ConfigurarCamposDaCategoria(dm_, 410, {"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"});
}

// ---------------------------------------------------------------- person

void TnCamposFuncionarioCompleto::ConfigurarCamposConselho() {
  if (TemLinhaConfiguravel()) HabilitarRegistroConselho(dm_);
}

bool TnCamposFuncionarioCompleto::RNEExigidoPelaNacionalidade() {
  const TnField& n = dm_.nClientDataSet().FieldByName("NACIONALIDADE");
  return !n.EhNulo() && !EhUm(InteiroDoCampo(n), {10, 15, 20}) && !dm_.EhLeiauteSimplificadoEmpresa();
}

// NACIONALIDADE: 10 Brazilian, 15 Brazilian born abroad, 20 naturalised;
// any other code is a foreigner.
void TnCamposFuncionarioCompleto::ConfigurarCamposEstrangeiro() {
  if (!TemLinhaConfiguravel()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& nacionalidade = ds.FieldByName("NACIONALIDADE");
  const int n = InteiroDoCampo(nacionalidade);
  const bool estrangeiro = !nacionalidade.EhNulo() && n != 10 && n != 15;
  Habilitar(dm_,
            {"DATACHEGADA", "TIPOVISTO", "CASADOBR", "FILHOSBR", "VALIDRNE", "EXPEDICAORNE", "TMPRESID",
             "CODIGOORGAOEMISSORRNE", "CARTRNE"},
            estrangeiro);
  ExigirDadosEstrangeiro(dm_, estrangeiro, dm_.EhLeiauteSimplificadoEmpresa());
  const TnField& admissao = ds.FieldByName("DATAADM");
  dm_.EdRequiredField("TMPRESID", estrangeiro && TneSocialUtil::EhLeiauteSimplicado01_00_00(PegarEmpresaAtiva()) &&
                                  !admissao.EhNulo() && admissao.ComoData() >= InicioProducaoSimplificado());
  Exigir(dm_, {"CARTRNE", "CODIGOORGAOEMISSORRNE"}, RNEExigidoPelaNacionalidade());
  ConfigurarNaturalizacao(dm_, n);
}

// ---------------------------------------------------------------- company switches

void TnCamposFuncionarioCompleto::ConfigurarCamposEmpresa() {
  if (!dm_.TemContexto()) return;
  HabilitarBRPDHPPPPelaConfiguracao(dm_);
  dm_.EdVisibleField("FORMACALCULO", Global(dm_, "gUtilCalcProf") == "1");
  Habilitar(dm_, {"CODIGOSIT", "JUSTPRORROG"}, false);
  dm_.EdEnabledField("CODIGOESCALAREFEICAO", Global(dm_, "gUtilRefeicao") != "1");
  // With the salary structure the amounts come from the salary table.
  const bool estrutura = Global(dm_, "gUtilEstrutSal") == "1";
  Habilitar(dm_, {"TIPOSALARIO", "VALORSAL", "COMPLSAL", "ANTECSAL"}, !estrutura);
  dm_.EdEnabledField("CODIGOTABSAL", estrutura);
  const std::string contabiliza = Global(dm_, "gContabiliza");
  HabilitarEExigir(dm_, {"CODIGOLOCALCTB", "LOCALCTBRATEIO"}, contabiliza == "1" || contabiliza == "2");
  const bool temSeguro = PegarTemRegistro(dm_.Contexto().Conexao(), "SEGURO", "CODIGOSEGURO", "CODIGOSEGURO <> 0");
  Exigir(dm_, {"CODIGOSEGURO", "CODIGOSEGUROPROP"}, temSeguro);
}

// ---------------------------------------------------------------- journey description

bool TnCamposFuncionarioCompleto::DescrTipoJornadaEditavel() const {
  if (!TemLinhaConfiguravel()) return false;
  const bool outras = Inteiro(dm_.nClientDataSet(), "TIPOJORNADA") == 9;
  return dm_.EhLeiauteSimplificadoEmpresa() ? !outras : outras;
}

bool TnCamposFuncionarioCompleto::LimparDescrTipoJornada() const {
  if (!TemLinhaConfiguravel()) return false;
  return !dm_.EhLeiauteSimplificadoEmpresa() && Inteiro(dm_.nClientDataSet(), "TIPOJORNADA") != 9;
}

// ---------------------------------------------------------------- first acquisition period

// The period starts on admission for a type entitled to vacations; it is
// typed only then.
void TnCamposFuncionarioCompleto::ConfigurarPrimeiroPeriodoAquisitivo() {
  HabilitarEExigir(dm_, {"DATAINPERAQUIS"}, false);
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!TemLinhaConfiguravel() || ds.State() != TnDataSetState::dsInsert || dm_.Estado().emEdicao) return;
  const TnTipoContratoLido& tipo = TipoContratoDaLinha();
  if (!tipo.achado || tipo.codigoDirFerias <= 0) return;
  if (const TnField& admissao = ds.FieldByName("DATAADM"); !admissao.EhNulo())
    Atribuir(ds, "DATAINPERAQUIS", TnValor(admissao.ComoData()));
  HabilitarEExigir(dm_, {"DATAINPERAQUIS"}, true);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSCampos() { return {}; }

}  // namespace corvane
