// What a field of the complete registration does at once when it changes,
// is left, is typed or its button is pressed, and the before-post step.
// Each hook reads as the list of its rules; a rule that only switches fields
// asks the field configuration again for the field that changed.
#include "nReacoesFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "corvane/frame/nUtilSalario_U.h"
#include "nRegrasCamposCadastro_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"
#include "platform/payroll/rules/nEscalaJornada_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nPessoaPorTexto_U.h"
#include "platform/payroll/rules/nUtilTabSalario_U.h"
#include "corvane/registries/company/nRuvDMCategMinReg_U.h"
#include "corvane/registries/company/nRuvUtilSalarial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr std::int16_t kOrigemDigitadoReacao = 2;
constexpr int kTipoSalarioHora = 5;

// The fields whose change only asks the field configuration again for them.
constexpr const char* kReconfiguramAoMudar[] = {
    "AGENTEINTEGRACAO", "CARTRNE", "CATEGCNH", "CATEGESOCIAL", "CATEGORIA", "CEPFUNC", "CLAUSULAASSEGRESC", "CNHFUNC",
    "CODIGOCONSELHO", "CODIGOCONVOCACAO", "CODIGOESCVT", "CODIGOFUNCCONTR", "CODIGOFUNCPESSOA", "CODIGOMUNIC",
    "CODIGOORGAOEMISSORRG", "CODIGOORGAOEMISSORRIC", "CODIGOORGAOEMISSORRNE", "CODIGOTIPOLOGRAD", "DATACONVOCACAO",
    "DEFAUDITIVA", "DEFCOTA", "DEFFISICA", "DEFINTELECTUAL", "DEFMENTAL", "DEFREABILITADO", "DEFVISUAL",
    "DESCANOADMISSAO", "DESCCONTRIBSIND", "ENDERFUNC", "FORMACALCULO", "INDICATIVOLOCAL", "INDNUMEROIDENTFISCAL",
    "INSTITUICAOENSINO", "MESCONTRIBSIND", "MODOPGTO", "MOTIVOCONTRAT", "NACIONALIDADE", "NUMEROCTPS", "NUMEROENDER",
    "NUMEROREGIST", "NUMERORG", "OPTANTEFGTS", "POSSUIALVARA", "RECEBEADTO", "RICNUMERO", "SERIECTPS", "SEXO",
    "SIGLAESTADO", "SIGLAESTADOCTPS", "SITUACAO", "TIPOJORNADA", "UFCNH", "VALIDCNH"};

// The union fields a director's contract type leaves without union.
constexpr const char* kCamposSindicais[] = {"SINDICALIZADO",   "DESCMENSSIND",    "DESCCUSTCONFED", "DESCTAXAASSIST",
                                            "DESCONTAREVSAL",  "DESCCONTRIBSIND", "MESCONTRIBSIND"};

bool Eh(const TnField& campo, const char* nome) { return IguaisSemCaixa(campo.Nome(), nome); }

TnValor DataOuNulaDaReacao(const TnData& data) { return data.EhZero() ? TnValor() : TnValor(data); }

// The minute of the day now (0 to 1439), as the convocation's hours keep it.
std::int64_t MinutoAtual() { return TnDataHora::Agora().MilissegundosDoDia() / 60000; }

}  // namespace

bool TnReacoesFuncionarioCompleto::Inserindo() const {
  return dm_.nClientDataSet().State() == TnDataSetState::dsInsert && !dm_.Estado().emEdicao;
}

int TnReacoesFuncionarioCompleto::EmpresaDaLinha() const {
  const int daLinha = InteiroDoCampo(dm_.nClientDataSet().FieldByName("CODIGOEMPRESA"));
  return daLinha != 0 ? daLinha : dm_.Estado().codigoEmpresa;
}

// ---------------------------------------------------------------- change

void TnReacoesFuncionarioCompleto::AoMudar(TnField& campo) {
  if (reacoesSuspensas_ > 0) {
    // A copied admission is the one a later change moves the FGTS option from.
    if (Eh(campo, "DATAADM")) admissaoAnterior_ = campo.Valor();
    return;
  }
  ConfigurarSeReage(campo);
  const std::string nome = EmMaiusculas(campo.Nome());
  if (nome == "CATEGESOCIAL") AplicarCategoriaESocial();
  if (nome == "SIGLAESTADO" || nome == "UTILIZACARTEIRADIGITAL") ReagirCarteiraDigital(campo);
  if (nome == "CPFFUNC") AcompanharCPF(campo);
  if (nome == "OPTANTEFGTS") AcompanharOpcaoFGTS(dm_.nClientDataSet(), Inserindo(), TnValor());
  if (nome == "AGENTENOCIVO") HabilitarJaExposto();
  if (nome == "TIPOADMRAIS") AplicarTipoAdmRais();
  if (nome == "TIPOJORNADA") dm_.ChecarConfigurarAutoValor(dm_.nClientDataSet().FieldByName("DESCRTIPOJORNADA"));
  if (nome == "DATACONVOCACAO") MarcarHoraSeVazia("HORACONVOCACAO");
  if (nome == "DATASITUACAO") MarcarHoraSeVazia("HORASITUACAO");
  if (nome == "NACIONALIDADE" || ((nome == "TIPOVISTO" || nome == "TMPRESID") && !dm_.Importacao()))
    dm_.Campos().ConfigurarCamposEstrangeiro();
  if (nome == "EMITIRCARNE" && !dm_.Importacao()) dm_.Campos().ConfigurarCamposImposto();
  if (nome == "TIPOSALARIO") {
    dm_.ConfigurarAutoFormato(&campo);
    dm_.ChecarConfigurarCampo(campo);
  }
  if (nome == "TIPOADMCAGED") dm_.Campos().ConfigurarCamposCaged();
  if (nome == "CODIGOESTAB") AplicarEstabelecimento();
  if (nome == "CODIGOTIPOCONTR") AplicarTipoContrato();
  if (nome == "DATAADM") AplicarDataAdmissao();
  if (nome == "DIACONTREXP" || nome == "DIAPRORROGCONTREXP") {
    RecalcularFinsExperiencia(nome == "DIAPRORROGCONTREXP");
    ConferirDiasConvencao(campo);
  }
  if (nome == "VALORSAL") AplicarSalarioCarne();
  if (nome == "CODIGOSIND") AplicarDiasSindicato(campo);
  if (nome == "DATATRANSFEMP") ChecarDataTransferencia();
}

void TnReacoesFuncionarioCompleto::ConfigurarSeReage(TnField& campo) {
  for (const char* nome : kReconfiguramAoMudar)
    if (Eh(campo, nome)) {
      dm_.ChecarConfigurarCampo(campo);
      return;
    }
}

// Temporary work and apprentices under a fixed term carry the assurance
// clause; a resident doctor's INSS inscription is the PIS typed on the row,
// not typed again. For the other categories the contract kind, which the
// configuration just applied, decides whether it is typed.
void TnReacoesFuncionarioCompleto::AplicarCategoriaESocial() {
  if (!dm_.nClientDataSet().EmEdicao()) return;
  const bool residente = AplicarCategoriaContrato(
      dm_.nClientDataSet(), [this] { return TextoAparadoDoCampo(dm_.nClientDataSet().FieldByName("PISFUNC")); });
  if (residente) dm_.EdEnabledField("NUMEROINSCRINSS", false);
}

// Someone already exposed only when no harmful agent is declared ("00").
void TnReacoesFuncionarioCompleto::HabilitarJaExposto() {
  dm_.EdEnabledField("JAEXPOSTO", Inserindo() && TextoAparadoDoCampo(dm_.nClientDataSet().FieldByName("AGENTENOCIVO")) == "00");
}

// A first job is a first job for CAGED too; a re-employment likewise.
void TnReacoesFuncionarioCompleto::AplicarTipoAdmRais() {
  if (!Inserindo()) return;
  const int tipo = InteiroDoCampo(dm_.nClientDataSet().FieldByName("TIPOADMRAIS"));
  if (tipo == 1) dm_.nClientDataSet().FieldByName("TIPOADMCAGED").DefinirValor(std::string("10"));
  if (tipo == 2) dm_.nClientDataSet().FieldByName("TIPOADMCAGED").DefinirValor(std::string("20"));
}

void TnReacoesFuncionarioCompleto::MarcarHoraSeVazia(const char* campoHora) {
  TnField& hora = dm_.nClientDataSet().FieldByName(campoHora);
  if (hora.EhNulo()) hora.DefinirValor(MinutoAtual());
}

// The CPF of a preliminary admission stops counting once another is typed.
void TnReacoesFuncionarioCompleto::AcompanharCPF(TnField& campo) {
  if (!dm_.Estado().cpfContratoPreliminar.empty() && TextoAparadoDoCampo(campo) != dm_.Estado().cpfContratoPreliminar) dm_.Estado().cpfContratoPreliminar.clear();
  ReagirCarteiraDigital(campo);
}

// ---------------------------------------------------------------- establishment

// Directors, interns and non-employee directors have no regional minimum
// wage nor a record sheet.
void TnReacoesFuncionarioCompleto::AplicarEstabelecimento() {
  const std::string tipo = dm_.Campos().TipoContr();
  if (!Inserindo() || tipo == "04" || tipo == "05" || tipo == "08") return;
  ConfigurarCategoriaMinimoRegional();
  PreencherFichaRegistro();
}

// The regional minimum wage is the worker's address state's, else the
// establishment's.
void TnReacoesFuncionarioCompleto::ConfigurarCategoriaMinimoRegional() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string estadoEndereco = TextoAparadoDoCampo(ds.FieldByName("SIGLAESTADO"));
  if (!estadoEndereco.empty()) {
    dm_.EdEnabledField("CODIGOCATEG", !ExecutarSQL(kSQLCategMinReg02, {{"SIGLAESTADO", estadoEndereco}}, 1)->IsEmpty());
    ds.FieldByName("SIGLAESTADOMINREG").DefinirValor(estadoEndereco);
    return;
  }
  const int estab = InteiroDoCampo(ds.FieldByName("CODIGOESTAB"));
  if (estab == 0) return;
  auto estabelecimento = ExecutarSQL("SELECT SIGLAESTADO FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                     {{"E", EmpresaDaLinha()}, {"F", estab}}, 1);
  if (estabelecimento->IsEmpty()) throw std::runtime_error(kMsgPreencherFilialPrimeiro);
  const std::string estado = TextoAparadoDoCampo(estabelecimento->FieldByName("SIGLAESTADO"));
  const bool temCategorias = !ExecutarSQL(kSQLCategMinReg02, {{"SIGLAESTADO", estado}}, 1)->IsEmpty();
  dm_.EdEnabledField("CODIGOCATEG", temCategorias);
  if (temCategorias) ds.FieldByName("SIGLAESTADOMINREG").DefinirValor(estado);
}

// A computerised registration book proposes the establishment's next sheet.
void TnReacoesFuncionarioCompleto::PreencherFichaRegistro() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = EmpresaDaLinha();
  const int estab = InteiroDoCampo(ds.FieldByName("CODIGOESTAB"));
  if (empresa <= 0 || estab <= 0) return;
  const TnValor informatizado =
      PegarValorCampo("CFGEMPRESARUV", "REGISTROINFORMAT", "CODIGOEMPRESA = :E", {{"E", empresa}});
  if (informatizado.EhNulo() || ApararEspacos(informatizado.ComoString()) != "1") return;
  auto cfg = ExecutarSQL("SELECT FICHAREG FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                         {{"E", empresa}, {"F", estab}}, 1);
  if (cfg->IsEmpty()) return;
  const int ficha = InteiroDoCampo(cfg->FieldByName("FICHAREG"));
  if (ficha > 0)
    ds.FieldByName("FICHAREG").DefinirValor(ficha);
  else
    ds.FieldByName("FICHAREG").Clear();
}

// PAT participation is the establishment's: the contract follows it and may
// be switched only where the establishment takes part.
void TnReacoesFuncionarioCompleto::AplicarParticipacaoPAT() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = EmpresaDaLinha();
  const int estab = InteiroDoCampo(ds.FieldByName("CODIGOESTAB"));
  if (empresa == 0 || estab == 0 || !ds.EmEdicao()) return;
  const TnValor lido = PegarValorCampo("CFGESTABRUV", "PARTICPAT", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                       {{"E", empresa}, {"F", estab}});
  const std::string participa = lido.EhNulo() ? std::string() : std::string(ApararEspacos(lido.ComoString()));
  particPat_ = participa == "1" ? participa : std::string("0");
  dm_.EdEnabledField("PARTICPAT", particPat_ == "1");
  ds.FieldByName("PARTICPAT").DefinirValor(particPat_);
}

// ---------------------------------------------------------------- contract type

void TnReacoesFuncionarioCompleto::AplicarTipoContrato() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  TnField& tipoContrato = ds.FieldByName("CODIGOTIPOCONTR");
  if (Inserindo()) {
    const TnTipoContratoLido& tipo = dm_.Campos().TipoContratoDaLinha();
    if (tipo.achado) PreencherDoTipoContrato(ds, tipo);
  }
  if (ds.EmEdicao()) {
    ConfigurarSindicatoDoTipo();
    dm_.ChecarConfigurarCampo(ds.FieldByName("TIPOJORNADA"));
  }
  dm_.Campos().ConfigurarPrimeiroPeriodoAquisitivo();
  dm_.Campos().ConfigurarCamposTipoContrato();
  dm_.Campos().ConfigurarCadastraTreiCap();
  dm_.ChecarConfigurarCampo(tipoContrato);
  dm_.ChecarConfigurarAutoValor(tipoContrato);
}

// Directors are not unionised: no union fields, no union contribution. An
// employee's contribution is deducted only with the written authorisation
// the law asks since 2017: the type leaves what was typed (not deducted
// unless the person says so).
void TnReacoesFuncionarioCompleto::ConfigurarSindicatoDoTipo() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const bool diretor = EhTipoDiretor(dm_.Campos().TipoContr());
  for (const char* nome : kCamposSindicais) {
    dm_.EdEnabledField(nome, !diretor);
    dm_.EdRequiredField(nome, !diretor);
  }
  if (!diretor) return;
  ds.FieldByName("DESCCONTRIBSIND").DefinirValor(std::string("0"));
  ds.FieldByName("MESCONTRIBSIND").Clear();
}

// A director's salary with no salary structure is also the carnet's.
void TnReacoesFuncionarioCompleto::AplicarSalarioCarne() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!Inserindo() || InteiroDoCampo(ds.FieldByName("CODIGOESTRUTSAL")) != 0 || !EhTipoGPSIndividual(dm_.Campos().TipoContr()))
    return;
  ds.FieldByName("SALCARNE").DefinirValor(ds.FieldByName("VALORSAL").Valor());
}

// ---------------------------------------------------------------- admission and experience

void TnReacoesFuncionarioCompleto::AplicarDataAdmissao() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  AcompanharOpcaoFGTS(ds, Inserindo(), admissaoAnterior_);
  admissaoAnterior_ = ds.FieldByName("DATAADM").Valor();
  dm_.Campos().ConfigurarPrimeiroPeriodoAquisitivo();
  RecalcularFinsExperiencia(false);
}

// An end date without its days would show a term that no longer exists.
void TnReacoesFuncionarioCompleto::RecalcularFinsExperiencia(bool soProrrogacao) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& adm = ds.FieldByName("DATAADM");
  const TnDataExperienciaFuncionario experiencia(InteiroDoCampo(ds.FieldByName("DIACONTREXP")),
                                                 InteiroDoCampo(ds.FieldByName("DIAPRORROGCONTREXP")),
                                                 adm.EhNulo() ? TnData() : adm.ComoData());
  if (!soProrrogacao) ds.FieldByName("DATACONTREXP1").DefinirValor(DataOuNulaDaReacao(experiencia.PegarDataExeperiencia1()));
  ds.FieldByName("DATACONTREXP2").DefinirValor(DataOuNulaDaReacao(experiencia.PegarDataExeperiencia2()));
}

// Days other than the union convention's are asked; "Não" puts the
// convention's back and abandons the change.
void TnReacoesFuncionarioCompleto::ConferirDiasConvencao(TnField& campo) {
  if (!dm_.nClientDataSet().EmEdicao() || dm_.Importacao()) return;
  const bool prorrogacao = Eh(campo, "DIAPRORROGCONTREXP");
  const int sindicato = InteiroDoCampo(dm_.nClientDataSet().FieldByName("CODIGOSIND"));
  const int convencao = prorrogacao ? DiasProrrogContrExpConvencao(sindicato) : DiasContrExpConvencao(sindicato);
  if (convencao == 0 || convencao == InteiroDoCampo(campo)) return;
  if (nMessageDlg(prorrogacao ? kPerguntaDiasProrrogacaoConvencao : kPerguntaDiasExperienciaConvencao,
                  TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0)
    return;
  campo.DefinirValor(convencao);
  dm_.CancelarOperacao();
}

// The end typed instead of the days: the days that give that end.
void TnReacoesFuncionarioCompleto::AplicarFimExperienciaDigitado(bool prorrogacao) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& fim = ds.FieldByName(prorrogacao ? "DATACONTREXP2" : "DATACONTREXP1");
  if (!ds.EmEdicao() || fim.EhNulo()) return;
  const TnField& inicio = ds.FieldByName(prorrogacao ? "DATACONTREXP1" : "DATAADM");
  if (inicio.EhNulo()) return;
  if (prorrogacao) {
    const int dias = DiasProrrogacaoExperiencia(inicio.ComoData(), fim.ComoData());
    if (dias < 0) throw EnField("DATACONTREXP2", kMsgFimProrrogacaoAntesExperiencia);
    ds.FieldByName("DIAPRORROGCONTREXP").DefinirValor(dias);
    return;
  }
  const int dias = DiasContratoExperiencia(inicio.ComoData(), fim.ComoData());
  if (dias <= 0) throw EnField("DATACONTREXP1", kMsgFimExperienciaAntesAdmissao);
  ds.FieldByName("DIACONTREXP").DefinirValor(dias);
}

int TnReacoesFuncionarioCompleto::DiasContrExpConvencao(int codigoSind) const {
  return ValorConvencaoSindicato(codigoSind, "DIACONTREXP");
}

int TnReacoesFuncionarioCompleto::DiasProrrogContrExpConvencao(int codigoSind) const {
  return ValorConvencaoSindicato(codigoSind, "DIAPRORROGCONTREXP");
}

// A new union brings its convention's experience term, unless the row took
// over a preliminary admission whose days came with it (same CPF).
void TnReacoesFuncionarioCompleto::AplicarDiasSindicato(TnField& campo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const bool preliminar =
      !dm_.Estado().cpfContratoPreliminar.empty() && TextoAparadoDoCampo(ds.FieldByName("CPFFUNC")) == dm_.Estado().cpfContratoPreliminar;
  if (!preliminar && ds.EmEdicao() && !dm_.AbertoPelaIntegracaoCadastros()) {
    const int sindicato = InteiroDoCampo(campo);
    ds.FieldByName("DIACONTREXP").DefinirValor(DiasContrExpConvencao(sindicato));
    ds.FieldByName("DIAPRORROGCONTREXP").DefinirValor(DiasProrrogContrExpConvencao(sindicato));
  }
  dm_.ChecarConfigurarCampo(campo);
}

// A transfer entry comes after the admission, never on the same day.
void TnReacoesFuncionarioCompleto::ChecarDataTransferencia() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& transferencia = ds.FieldByName("DATATRANSFEMP");
  const TnField& adm = ds.FieldByName("DATAADM");
  if (!transferencia.EhNulo() && !adm.EhNulo() && transferencia.ComoData() <= adm.ComoData())
    throw EnField("DATATRANSFEMP", kMsgTransferenciaAntesAdmissao);
}

// ---------------------------------------------------------------- work card

bool TnReacoesFuncionarioCompleto::UsaCarteiraDigital() const {
  return TextoAparadoDoCampo(dm_.nClientDataSet().FieldByName("UTILIZACARTEIRADIGITAL")) == "1";
}

// The digital work card is numbered after the CPF: its first seven digits,
// then the next four as the series.
void TnReacoesFuncionarioCompleto::PreencherCTPSDigital() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string digitos = PreencherEsquerda(SomenteDigitos(TextoAparadoDoCampo(ds.FieldByName("CPFFUNC"))), 11);
  auto seVazio = [&](const char* nome, const TnValor& valor) {
    TnField& f = ds.FieldByName(nome);
    if (TextoAparadoDoCampo(f).empty()) f.DefinirValor(valor);
  };
  seVazio("SERIECTPS", digitos.substr(7, 4));
  seVazio("NUMEROCTPS", digitos.substr(0, 7));
  seVazio("SIGLAESTADOCTPS", ds.FieldByName("SIGLAESTADO").Valor());
}

void TnReacoesFuncionarioCompleto::LimparCTPS() {
  for (const char* nome : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"})
    if (!dm_.nClientDataSet().FieldByName(nome).EhNulo()) dm_.nClientDataSet().FieldByName(nome).Clear();
}

// A CPF of zeros numbers no card.
void TnReacoesFuncionarioCompleto::ReagirCarteiraDigital(const TnField& campo) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.EmEdicao() && ds.State() != TnDataSetState::dsSetKey) return;
  const std::string cpf = SomenteDigitos(TextoAparadoDoCampo(ds.FieldByName("CPFFUNC")));
  if (cpf.find_first_not_of('0') == std::string::npos) return;
  if (UsaCarteiraDigital())
    PreencherCTPSDigital();
  else if (Eh(campo, "UTILIZACARTEIRADIGITAL"))
    LimparCTPS();
}

// A paper card's series is kept as five letters or digits.
void TnReacoesFuncionarioCompleto::CompletarSerieCTPS() {
  TnField& serie = dm_.nClientDataSet().FieldByName("SERIECTPS");
  if (!dm_.nClientDataSet().EmEdicao() || UsaCarteiraDigital() || TextoAparadoDoCampo(serie).empty()) return;
  const std::string completa = PreencherEsquerda(LimparStrToAlphaNumeric(serie.ComoString()), 5);
  if (completa != serie.ComoString()) serie.DefinirValor(completa);
}

// ---------------------------------------------------------------- exit

void TnReacoesFuncionarioCompleto::AoSair(TnField& campo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string nome = EmMaiusculas(campo.Nome());
  if (nome == "SIGLAESTADO" || nome == "CODIGOESCVT") dm_.ChecarConfigurarCampo(campo);
  if (!ds.EmEdicao()) return;
  if (nome == "DATAADM" || nome == "CPFFUNC") {
    dm_.ChecarConfigurarAutoValor(campo);
    dm_.ChecarConfigurarCampo(campo);
  }
  if (nome == "PISFUNC" || nome == "NUMEROINSCRINSS") dm_.ChecarConfigurarAutoValor(campo);
  if (nome == "CODIGOCONSELHO") {
    dm_.Campos().ConfigurarCamposConselho();
    dm_.ChecarConfigurarAutoValor(campo);
  }
  if (nome == "CODIGOESCALA") dm_.ChecarConfigurarAutoValor(ds.FieldByName("DESCRTIPOJORNADA"));
  if (nome == "DATACONTREXP1" || nome == "DATACONTREXP2") AplicarFimExperienciaDigitado(nome == "DATACONTREXP2");
  if (nome == "CLASSIFORGAN") ChecarContaAnalitica("CLASSIFORGAN", true);
  if (nome == "CODIGOTABSAL") {
    ChecarContaAnalitica("CODIGOTABSAL", false);
    CarregarTabelaSalarialDigitada();
  }
  if (nome == "CNPJORIGEM") FormatarCNPJOrigem();
  if (nome == "CODIGOESTAB") AplicarParticipacaoPAT();
  if (nome == "CODIGOFUNCPESSOA" && !dm_.Estado().emEdicao && !campo.EhNulo()) dm_.Carga().CarregarPessoa(campo.Valor());
  if (nome == "SERIECTPS") CompletarSerieCTPS();
  if ((nome == "RECEBEADTO" || nome == "PERCADTO") && !dm_.Importacao()) AvisarAdiantamento(campo);
}

// Only analytic accounts take postings. The organisation chart is read
// within the establishment: without one, the establishment's own check
// speaks first.
void TnReacoesFuncionarioCompleto::ChecarContaAnalitica(const char* campo, bool erroDeCampo) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (TextoAparadoDoCampo(ds.FieldByName(campo)).empty()) return;
  if (erroDeCampo && TextoAparadoDoCampo(ds.FieldByName("CODIGOESTAB")).empty()) return;
  const TnValores tipo = dm_.EdFindValueDataSetLookup(campo, "TIPOCONTA");
  if (tipo.empty() || (!tipo[0].EhNulo() && tipo[0].ComoInteger() == kTipoContaAnalitica)) return;
  if (erroDeCampo) throw EnField(campo, kMsgContaAnalitica);
  throw std::runtime_error(kMsgContaAnalitica);
}

// The salary of the table typed, in force at admission; a table without
// periods leaves what was typed.
void TnReacoesFuncionarioCompleto::CarregarTabelaSalarialDigitada() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string tabela = TextoAparadoDoCampo(ds.FieldByName("CODIGOTABSAL"));
  if (tabela.empty()) return;
  const TnField& adm = ds.FieldByName("DATAADM");
  TnUtilTabSalario util(&dm_.Contexto().Conexao());
  util.CodigoEstrutSal = InteiroDoCampo(ds.FieldByName("CODIGOESTRUTSAL"));
  util.CodigoTabSal = tabela;
  util.DataReferencia = adm.EhNulo() ? TnData() : adm.ComoData();
  if (!util.CarregarInformacoesTabelaSalario()) return;
  ds.FieldByName("TIPOSALARIO").DefinirValor(util.TipoSalario());
  ds.FieldByName("VALORSAL").DefinirValor(util.ValorSal());
  ds.FieldByName("COMPLSAL").DefinirValor(util.ComplSal());
  ds.FieldByName("ANTECSAL").DefinirValor(util.AntecSal());
}

// The origin's CNPJ is shown in its mask; an empty one is left alone.
void TnReacoesFuncionarioCompleto::FormatarCNPJOrigem() {
  TnField& cnpj = dm_.nClientDataSet().FieldByName("CNPJORIGEM");
  const std::string digitado = TextoAparadoDoCampo(cnpj);
  if (digitado.empty()) return;
  const std::string formatado = FormatarInscrFederal(tifCNPJ, digitado);
  if (formatado != cnpj.ComoString()) cnpj.DefinirValor(formatado);
  if (!ValidarCNPJ(formatado)) throw std::runtime_error(kMsgCNPJInvalido);
}

// The warnings only ask: "Não" sends the person back to the field.
void TnReacoesFuncionarioCompleto::AvisarAdiantamento(const TnField& campo) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnDecimal percentual = PegarPercAdiantamentoFilial();
  const bool recebe = Eh(campo, "RECEBEADTO");
  const bool diverge = recebe ? AdiantamentoDivergeDaFilial(percentual, ds.FieldByName("RECEBEADTO"))
                              : PercentualDivergeDaFilial(percentual, ds.FieldByName("PERCADTO"));
  if (!diverge) return;
  const std::string pergunta =
      recebe ? std::string(kPerguntaDivergenciaAdiantamento) : PerguntaPercentualAdiantamentoAoSair(percentual);
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) dm_.EntrarCampo(campo.Nome());
}

TnDecimal TnReacoesFuncionarioCompleto::PegarPercAdiantamentoFilial() const {
  return PercentualAdiantamentoEstab(dm_.Contexto().Conexao(), EmpresaDaLinha(),
                                     InteiroDoCampo(dm_.nClientDataSet().FieldByName("CODIGOESTAB")));
}

// ---------------------------------------------------------------- typed text

bool TnReacoesFuncionarioCompleto::AoDigitarTexto(TnField& campo, std::string_view texto) {
  if (Eh(campo, "CODIGOMUNIC")) return ResolverMunicipioIBGE(campo, "SIGLAESTADO", texto);
  if (Eh(campo, "CODIGOMUNICNASC")) return ResolverMunicipioIBGE(campo, "SIGLAESTADONASC", texto);
  if (!Eh(campo, "CODIGOFUNCPESSOA")) return false;
  ResolverPessoaDigitada(campo, texto);
  return true;
}

// Seven digits are an IBGE code (the table's own codes are small numbers):
// the municipality of that code, within the state the row holds, else any
// state's, whose state the row then takes. Any other text is the field's.
bool TnReacoesFuncionarioCompleto::ResolverMunicipioIBGE(TnField& campo, const char* campoEstado,
                                                         std::string_view texto) {
  const std::string codigo(ApararEspacos(texto));
  if (codigo.size() != 7 || !std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  TnField& estado = dm_.nClientDataSet().FieldByName(campoEstado);
  const std::string sigla(ApararEspacos(estado.ComoString()));
  auto ds = ExecutarSQL("SELECT SIGLAESTADO, CODIGOMUNIC FROM MUNICIPIO WHERE CODIGOFEDERAL = :F" +
                            std::string(sigla.empty() ? "" : " AND SIGLAESTADO = :S") + " ORDER BY SIGLAESTADO, CODIGOMUNIC",
                        sigla.empty() ? TnParametros{{"F", std::stoi(codigo)}}
                                      : TnParametros{{"F", std::stoi(codigo)}, {"S", sigla}});
  if (ds->Eof()) throw EnField(campo.Nome(), kMsgMunicipioIBGENaoEncontrado + codigo + "!");
  if (sigla.empty()) estado.DefinirValor(ds->FieldByName("SIGLAESTADO").Valor());
  campo.DefinirValor(ds->FieldByName("CODIGOMUNIC").Valor());
  return true;
}

// The person is typed by code, CPF or name; the name shown follows.
void TnReacoesFuncionarioCompleto::ResolverPessoaDigitada(TnField& campo, std::string_view texto) {
  CODIGOFUNCPESSOASetText(campo, texto);
  if (campo.EhNulo()) return;
  const TnValor nome = PegarValorCampo("FUNCPESSOA", "NOMEFUNC", "CODIGOFUNCPESSOA = :P", {{"P", campo.Valor()}});
  if (!nome.EhNulo()) dm_.nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor(nome);
}

// ---------------------------------------------------------------- before post and scroll

void TnReacoesFuncionarioCompleto::AntesDePostar() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  NumerarSequenciaSalario();
  if (!dm_.Estado().emEdicao && dm_.EstadoCampo("CODIGOTABSAL").enabled && !TextoAparadoDoCampo(ds.FieldByName("CODIGOTABSAL")).empty() &&
      !ds.FieldByName("DATAADM").EhNulo())
    CarregarSalarioTabela();
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitadoReacao);
  ArredondarFracoesSalario();
  CompletarSindicatoSemVinculo();
  for (const char* seguro : {"CODIGOSEGURO", "CODIGOSEGUROPROP"})
    if (ds.FieldByName(seguro).EhNulo()) ds.FieldByName(seguro).DefinirValor(0);
  const std::string contabiliza(ApararEspacos(PegarValorExternalVar("gContabiliza")));
  if (contabiliza != "1" && contabiliza != "2") ds.FieldByName("CODIGOLOCALCTB").DefinirValor(0);
  admissaoAnterior_ = TnValor();
}

// The salary row the save writes is numbered after those of its start date
// (a new contract's first is 1), so that it never takes an existing number.
void TnReacoesFuncionarioCompleto::NumerarSequenciaSalario() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR"));
  const TnField& inicio = dm_.Carga().GetDataInicial();
  int sequencia = 1;
  if (!inicio.EhNulo()) {
    const TnData data = inicio.ComoData();
    auto lista = TnUtilSalario::ListaProximaSeq(std::to_string(empresa), std::to_string(contrato));
    for (lista->First(); !lista->Eof(); lista->Next())
      if (lista->FieldByName("DATAINICIAL").ComoData() == data)
        sequencia = std::max(1, InteiroDoCampo(lista->FieldByName("SEQUENCIAL")));
  }
  ds.FieldByName("SEQ").DefinirValor(sequencia);
}

// Complement and advance are in cents, except for an hourly salary.
void TnReacoesFuncionarioCompleto::ArredondarFracoesSalario() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (PegarTipoSalario() == kTipoSalarioHora) return;
  for (const char* nome : {"ANTECSAL", "COMPLSAL"}) {
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) continue;
    const TnDecimal arredondado = f.ComoDecimal().Arredondar(2);
    if (arredondado != f.ComoDecimal()) f.DefinirValor(arredondado);
  }
}

// A director without union is saved with union 0 and no contribution.
void TnReacoesFuncionarioCompleto::CompletarSindicatoSemVinculo() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.FieldByName("CODIGOSIND").EhNulo() || !EhTipoDiretor(dm_.Campos().TipoContr())) return;
  ds.FieldByName("CODIGOSIND").DefinirValor(0);
  for (const char* nome : kCamposSindicais)
    if (!IguaisSemCaixa(nome, "MESCONTRIBSIND")) ds.FieldByName(nome).DefinirValor(std::string("0"));
  ds.FieldByName("MESCONTRIBSIND").DefinirValor(3);
  // No union, no month for its assistance fee: the months are the field's
  // only values, so none is kept rather than a 0 the list refuses.
  ds.FieldByName("MESTAXAASSISTENCIAL").Clear();
}

void TnReacoesFuncionarioCompleto::AntesDeRolar() {
  admissaoAnterior_ = TnValor();
}

// ---------------------------------------------------------------- salary table

void TnReacoesFuncionarioCompleto::CarregarSalarioTabela() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& adm = ds.FieldByName("DATAADM");
  TnUtilTabSalario util(&dm_.Contexto().Conexao());
  util.CodigoEstrutSal = InteiroDoCampo(ds.FieldByName("CODIGOESTRUTSAL"));
  util.CodigoTabSal = TextoAparadoDoCampo(ds.FieldByName("CODIGOTABSAL"));
  util.DataReferencia = adm.EhNulo() ? TnData() : adm.ComoData();
  if (!util.CarregarInformacoesTabelaSalario()) throw std::runtime_error(kMsgTabelaSalarialSemValores);
  const bool horista = util.TipoSalario() == kTipoSalarioHora;
  ds.FieldByName("TIPOSALARIO").DefinirValor(util.TipoSalario());
  ds.FieldByName("VALORSAL").DefinirValor(util.ValorSal());
  ds.FieldByName("COMPLSAL").DefinirValor(horista ? util.ComplSal() : util.ComplSal().Arredondar(2));
  ds.FieldByName("ANTECSAL").DefinirValor(horista ? util.AntecSal() : util.AntecSal().Arredondar(2));
}

// ---------------------------------------------------------------- routines others call

void TnReacoesFuncionarioCompleto::PreencherDescrTipoJornada() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::int64_t escala = ds.FieldByName("CODIGOESCALA").EhNulo() ? 0 : ds.FieldByName("CODIGOESCALA").ComoInt64();
  if (escala <= 0 || (!ds.EmEdicao() && ds.State() != TnDataSetState::dsSetKey)) return;
  const TnEscalaJornada jornada{.codigoEscala = escala, .tipoJornada = InteiroDoCampo(ds.FieldByName("TIPOJORNADA"))};
  TnListaEscalaDescricao lista;
  lista.AddEscala(jornada);
  lista.CarregarDescricoes();
  ds.FieldByName("DESCRTIPOJORNADA").DefinirValor(lista.PegarDescricao(jornada));
}

int TnReacoesFuncionarioCompleto::PegarTipoSalario() const {
  return InteiroDoCampo(dm_.nClientDataSet().FieldByName("TIPOSALARIO"));
}

int TnReacoesFuncionarioCompleto::PegarCategESocial() const {
  return InteiroDoCampo(dm_.nClientDataSet().FieldByName("CATEGESOCIAL"));
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSReacoes() { return {}; }

TnReacoesSuspensas::TnReacoesSuspensas(TnRuvDMFuncionarioINS& dm) : reacoes_(dm.Reacoes()) { ++reacoes_.reacoesSuspensas_; }

TnReacoesSuspensas::~TnReacoesSuspensas() { --reacoes_.reacoesSuspensas_; }

}  // namespace corvane
