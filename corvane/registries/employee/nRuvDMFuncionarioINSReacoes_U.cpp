// What a field of the complete registration does at once when it changes,
// is left, is typed or its button is pressed, and the before-post step.
// Each hook reads as the list of its rules; a rule that only switches fields
// asks the field configuration again for the field that changed.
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

namespace {

constexpr std::int16_t kOrigemDigitado = 2;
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

TnValor DataOuNula(const TnData& data) { return data.EhZero() ? TnValor() : TnValor(data); }

// The minute of the day now (0 to 1439), as the convocation's hours keep it.
std::int64_t MinutoAtual() { return TnDataHora::Agora().MilissegundosDoDia() / 60000; }

// A value of the union's latest convention; 0 for union 0 or none.
int ValorConvencao(int codigoSind, const char* coluna) {
  if (codigoSind == 0) return 0;
  auto ds = ExecutarSQL(std::string("SELECT {LIMIT(1)} ") + coluna +
                            " FROM SINDCONVENCAO WHERE CODIGOSIND = :CODIGOSIND ORDER BY DATAINICIAL DESC",
                        {{"CODIGOSIND", codigoSind}}, 1);
  return ds->IsEmpty() ? 0 : InteiroDoCampo(ds->FieldByName(coluna));
}

}  // namespace

bool TnRuvDMFuncionarioINS::Inserindo() const {
  return nClientDataSet().State() == TnDataSetState::dsInsert && !emEdicao_;
}

int TnRuvDMFuncionarioINS::EmpresaDaLinha() const {
  const int daLinha = InteiroDoCampo(nClientDataSet().FieldByName("CODIGOEMPRESA"));
  return daLinha != 0 ? daLinha : codigoEmpresa_;
}

// ---------------------------------------------------------------- change

void TnRuvDMFuncionarioINS::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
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
  if (nome == "OPTANTEFGTS") AcompanharOpcaoFGTS(nClientDataSet(), Inserindo(), TnValor());
  if (nome == "AGENTENOCIVO") HabilitarJaExposto();
  if (nome == "TIPOADMRAIS") AplicarTipoAdmRais();
  if (nome == "TIPOJORNADA") ChecarConfigurarAutoValor(nClientDataSet().FieldByName("DESCRTIPOJORNADA"));
  if (nome == "DATACONVOCACAO") MarcarHoraSeVazia("HORACONVOCACAO");
  if (nome == "DATASITUACAO") MarcarHoraSeVazia("HORASITUACAO");
  if (nome == "NACIONALIDADE" || ((nome == "TIPOVISTO" || nome == "TMPRESID") && !Importacao()))
    ConfigurarCamposEstrangeiro();
  if (nome == "EMITIRCARNE" && !Importacao()) ConfigurarCamposImposto();
  if (nome == "TIPOSALARIO") {
    ConfigurarAutoFormato(&campo);
    ChecarConfigurarCampo(campo);
  }
  if (nome == "TIPOADMCAGED") ConfigurarCamposCaged();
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

void TnRuvDMFuncionarioINS::ConfigurarSeReage(TnField& campo) {
  for (const char* nome : kReconfiguramAoMudar)
    if (Eh(campo, nome)) {
      ChecarConfigurarCampo(campo);
      return;
    }
}

// Temporary work and apprentices under a fixed term carry the assurance
// clause; a resident doctor's INSS inscription is the PIS typed on the row,
// not typed again. For the other categories the contract kind, which the
// configuration just applied, decides whether it is typed.
void TnRuvDMFuncionarioINS::AplicarCategoriaESocial() {
  if (!nClientDataSet().EmEdicao()) return;
  const bool residente = AplicarCategoriaContrato(
      nClientDataSet(), [this] { return TextoAparadoDoCampo(nClientDataSet().FieldByName("PISFUNC")); });
  if (residente) EdEnabledField("NUMEROINSCRINSS", false);
}

// Someone already exposed only when no harmful agent is declared ("00").
void TnRuvDMFuncionarioINS::HabilitarJaExposto() {
  EdEnabledField("JAEXPOSTO", Inserindo() && TextoAparadoDoCampo(nClientDataSet().FieldByName("AGENTENOCIVO")) == "00");
}

// A first job is a first job for CAGED too; a re-employment likewise.
void TnRuvDMFuncionarioINS::AplicarTipoAdmRais() {
  if (!Inserindo()) return;
  const int tipo = InteiroDoCampo(nClientDataSet().FieldByName("TIPOADMRAIS"));
  if (tipo == 1) nClientDataSet().FieldByName("TIPOADMCAGED").DefinirValor(std::string("10"));
  if (tipo == 2) nClientDataSet().FieldByName("TIPOADMCAGED").DefinirValor(std::string("20"));
}

void TnRuvDMFuncionarioINS::MarcarHoraSeVazia(const char* campoHora) {
  TnField& hora = nClientDataSet().FieldByName(campoHora);
  if (hora.EhNulo()) hora.DefinirValor(MinutoAtual());
}

// The CPF of a preliminary admission stops counting once another is typed.
void TnRuvDMFuncionarioINS::AcompanharCPF(TnField& campo) {
  if (!cpfContratoPreliminar_.empty() && TextoAparadoDoCampo(campo) != cpfContratoPreliminar_) cpfContratoPreliminar_.clear();
  ReagirCarteiraDigital(campo);
}

// ---------------------------------------------------------------- establishment

// Directors, interns and non-employee directors have no regional minimum
// wage nor a record sheet.
void TnRuvDMFuncionarioINS::AplicarEstabelecimento() {
  const std::string tipo = TipoContr();
  if (!Inserindo() || tipo == "04" || tipo == "05" || tipo == "08") return;
  ConfigurarCategoriaMinimoRegional();
  PreencherFichaRegistro();
}

// The regional minimum wage is the worker's address state's, else the
// establishment's.
void TnRuvDMFuncionarioINS::ConfigurarCategoriaMinimoRegional() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string estadoEndereco = TextoAparadoDoCampo(ds.FieldByName("SIGLAESTADO"));
  if (!estadoEndereco.empty()) {
    EdEnabledField("CODIGOCATEG", !ExecutarSQL(kSQLCategMinReg02, {{"SIGLAESTADO", estadoEndereco}}, 1)->IsEmpty());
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
  EdEnabledField("CODIGOCATEG", temCategorias);
  if (temCategorias) ds.FieldByName("SIGLAESTADOMINREG").DefinirValor(estado);
}

// A computerised registration book proposes the establishment's next sheet.
void TnRuvDMFuncionarioINS::PreencherFichaRegistro() {
  TnClientDataSet& ds = nClientDataSet();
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
void TnRuvDMFuncionarioINS::AplicarParticipacaoPAT() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = EmpresaDaLinha();
  const int estab = InteiroDoCampo(ds.FieldByName("CODIGOESTAB"));
  if (empresa == 0 || estab == 0 || !ds.EmEdicao()) return;
  const TnValor lido = PegarValorCampo("CFGESTABRUV", "PARTICPAT", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                       {{"E", empresa}, {"F", estab}});
  const std::string participa = lido.EhNulo() ? std::string() : std::string(ApararEspacos(lido.ComoString()));
  particPat_ = participa == "1" ? participa : std::string("0");
  EdEnabledField("PARTICPAT", particPat_ == "1");
  ds.FieldByName("PARTICPAT").DefinirValor(particPat_);
}

// ---------------------------------------------------------------- contract type

void TnRuvDMFuncionarioINS::AplicarTipoContrato() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& tipoContrato = ds.FieldByName("CODIGOTIPOCONTR");
  if (Inserindo()) {
    const TnTipoContratoLido& tipo = TipoContratoDaLinha();
    if (tipo.achado) PreencherDoTipoContrato(ds, tipo);
  }
  if (ds.EmEdicao()) {
    ConfigurarSindicatoDoTipo();
    ChecarConfigurarCampo(ds.FieldByName("TIPOJORNADA"));
  }
  ConfigurarPrimeiroPeriodoAquisitivo();
  ConfigurarCamposTipoContrato();
  ConfigurarCadastraTreiCap();
  ChecarConfigurarCampo(tipoContrato);
  ChecarConfigurarAutoValor(tipoContrato);
}

// Directors are not unionised: no union fields, no union contribution. An
// employee's contribution is deducted only with the written authorisation
// the law asks since 2017: the type leaves what was typed (not deducted
// unless the person says so).
void TnRuvDMFuncionarioINS::ConfigurarSindicatoDoTipo() {
  TnClientDataSet& ds = nClientDataSet();
  const bool diretor = EhTipoDiretor(TipoContr());
  for (const char* nome : kCamposSindicais) {
    EdEnabledField(nome, !diretor);
    EdRequiredField(nome, !diretor);
  }
  if (!diretor) return;
  ds.FieldByName("DESCCONTRIBSIND").DefinirValor(std::string("0"));
  ds.FieldByName("MESCONTRIBSIND").Clear();
}

// A director's salary with no salary structure is also the carnet's.
void TnRuvDMFuncionarioINS::AplicarSalarioCarne() {
  TnClientDataSet& ds = nClientDataSet();
  if (!Inserindo() || InteiroDoCampo(ds.FieldByName("CODIGOESTRUTSAL")) != 0 || !EhTipoGPSIndividual(TipoContr()))
    return;
  ds.FieldByName("SALCARNE").DefinirValor(ds.FieldByName("VALORSAL").Valor());
}

// ---------------------------------------------------------------- admission and experience

void TnRuvDMFuncionarioINS::AplicarDataAdmissao() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  AcompanharOpcaoFGTS(ds, Inserindo(), admissaoAnterior_);
  admissaoAnterior_ = ds.FieldByName("DATAADM").Valor();
  ConfigurarPrimeiroPeriodoAquisitivo();
  RecalcularFinsExperiencia(false);
}

// An end date without its days would show a term that no longer exists.
void TnRuvDMFuncionarioINS::RecalcularFinsExperiencia(bool soProrrogacao) {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& adm = ds.FieldByName("DATAADM");
  const TnDataExperienciaFuncionario experiencia(InteiroDoCampo(ds.FieldByName("DIACONTREXP")),
                                                 InteiroDoCampo(ds.FieldByName("DIAPRORROGCONTREXP")),
                                                 adm.EhNulo() ? TnData() : adm.ComoData());
  if (!soProrrogacao) ds.FieldByName("DATACONTREXP1").DefinirValor(DataOuNula(experiencia.PegarDataExeperiencia1()));
  ds.FieldByName("DATACONTREXP2").DefinirValor(DataOuNula(experiencia.PegarDataExeperiencia2()));
}

// Days other than the union convention's are asked; "Não" puts the
// convention's back and abandons the change.
void TnRuvDMFuncionarioINS::ConferirDiasConvencao(TnField& campo) {
  if (!nClientDataSet().EmEdicao() || Importacao()) return;
  const bool prorrogacao = Eh(campo, "DIAPRORROGCONTREXP");
  const int sindicato = InteiroDoCampo(nClientDataSet().FieldByName("CODIGOSIND"));
  const int convencao = prorrogacao ? DiasProrrogContrExpConvencao(sindicato) : DiasContrExpConvencao(sindicato);
  if (convencao == 0 || convencao == InteiroDoCampo(campo)) return;
  if (nMessageDlg(prorrogacao ? kPerguntaDiasProrrogacaoConvencao : kPerguntaDiasExperienciaConvencao,
                  TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0)
    return;
  campo.DefinirValor(convencao);
  CancelarOperacao();
}

// The end typed instead of the days: the days that give that end.
void TnRuvDMFuncionarioINS::AplicarFimExperienciaDigitado(bool prorrogacao) {
  TnClientDataSet& ds = nClientDataSet();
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

int TnRuvDMFuncionarioINS::DiasContrExpConvencao(int codigoSind) const {
  return ValorConvencao(codigoSind, "DIACONTREXP");
}

int TnRuvDMFuncionarioINS::DiasProrrogContrExpConvencao(int codigoSind) const {
  return ValorConvencao(codigoSind, "DIAPRORROGCONTREXP");
}

// A new union brings its convention's experience term, unless the row took
// over a preliminary admission whose days came with it (same CPF).
void TnRuvDMFuncionarioINS::AplicarDiasSindicato(TnField& campo) {
  TnClientDataSet& ds = nClientDataSet();
  const bool preliminar =
      !cpfContratoPreliminar_.empty() && TextoAparadoDoCampo(ds.FieldByName("CPFFUNC")) == cpfContratoPreliminar_;
  if (!preliminar && ds.EmEdicao() && !AbertoPelaIntegracaoCadastros()) {
    const int sindicato = InteiroDoCampo(campo);
    ds.FieldByName("DIACONTREXP").DefinirValor(DiasContrExpConvencao(sindicato));
    ds.FieldByName("DIAPRORROGCONTREXP").DefinirValor(DiasProrrogContrExpConvencao(sindicato));
  }
  ChecarConfigurarCampo(campo);
}

// A transfer entry comes after the admission, never on the same day.
void TnRuvDMFuncionarioINS::ChecarDataTransferencia() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& transferencia = ds.FieldByName("DATATRANSFEMP");
  const TnField& adm = ds.FieldByName("DATAADM");
  if (!transferencia.EhNulo() && !adm.EhNulo() && transferencia.ComoData() <= adm.ComoData())
    throw EnField("DATATRANSFEMP", kMsgTransferenciaAntesAdmissao);
}

// ---------------------------------------------------------------- work card

bool TnRuvDMFuncionarioINS::UsaCarteiraDigital() const {
  return TextoAparadoDoCampo(nClientDataSet().FieldByName("UTILIZACARTEIRADIGITAL")) == "1";
}

// The digital work card is numbered after the CPF: its first seven digits,
// then the next four as the series.
void TnRuvDMFuncionarioINS::PreencherCTPSDigital() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string digitos = PreencherEsquerda(SomenteDigitos(TextoAparadoDoCampo(ds.FieldByName("CPFFUNC"))), 11);
  auto seVazio = [&](const char* nome, const TnValor& valor) {
    TnField& f = ds.FieldByName(nome);
    if (TextoAparadoDoCampo(f).empty()) f.DefinirValor(valor);
  };
  seVazio("SERIECTPS", digitos.substr(7, 4));
  seVazio("NUMEROCTPS", digitos.substr(0, 7));
  seVazio("SIGLAESTADOCTPS", ds.FieldByName("SIGLAESTADO").Valor());
}

void TnRuvDMFuncionarioINS::LimparCTPS() {
  for (const char* nome : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"})
    if (!nClientDataSet().FieldByName(nome).EhNulo()) nClientDataSet().FieldByName(nome).Clear();
}

// A CPF of zeros numbers no card.
void TnRuvDMFuncionarioINS::ReagirCarteiraDigital(const TnField& campo) {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() && ds.State() != TnDataSetState::dsSetKey) return;
  const std::string cpf = SomenteDigitos(TextoAparadoDoCampo(ds.FieldByName("CPFFUNC")));
  if (cpf.find_first_not_of('0') == std::string::npos) return;
  if (UsaCarteiraDigital())
    PreencherCTPSDigital();
  else if (Eh(campo, "UTILIZACARTEIRADIGITAL"))
    LimparCTPS();
}

// A paper card's series is kept as five letters or digits.
void TnRuvDMFuncionarioINS::CompletarSerieCTPS() {
  TnField& serie = nClientDataSet().FieldByName("SERIECTPS");
  if (!nClientDataSet().EmEdicao() || UsaCarteiraDigital() || TextoAparadoDoCampo(serie).empty()) return;
  const std::string completa = PreencherEsquerda(LimparStrToAlphaNumeric(serie.ComoString()), 5);
  if (completa != serie.ComoString()) serie.DefinirValor(completa);
}

// ---------------------------------------------------------------- exit

void TnRuvDMFuncionarioINS::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  TnClientDataSet& ds = nClientDataSet();
  const std::string nome = EmMaiusculas(campo.Nome());
  if (nome == "SIGLAESTADO" || nome == "CODIGOESCVT") ChecarConfigurarCampo(campo);
  if (!ds.EmEdicao()) return;
  if (nome == "DATAADM" || nome == "CPFFUNC") {
    ChecarConfigurarAutoValor(campo);
    ChecarConfigurarCampo(campo);
  }
  if (nome == "PISFUNC" || nome == "NUMEROINSCRINSS") ChecarConfigurarAutoValor(campo);
  if (nome == "CODIGOCONSELHO") {
    ConfigurarCamposConselho();
    ChecarConfigurarAutoValor(campo);
  }
  if (nome == "CODIGOESCALA") ChecarConfigurarAutoValor(ds.FieldByName("DESCRTIPOJORNADA"));
  if (nome == "DATACONTREXP1" || nome == "DATACONTREXP2") AplicarFimExperienciaDigitado(nome == "DATACONTREXP2");
  if (nome == "CLASSIFORGAN") ChecarContaAnalitica("CLASSIFORGAN", true);
  if (nome == "CODIGOTABSAL") {
    ChecarContaAnalitica("CODIGOTABSAL", false);
    CarregarTabelaSalarialDigitada();
  }
  if (nome == "CNPJORIGEM") FormatarCNPJOrigem();
  if (nome == "CODIGOESTAB") AplicarParticipacaoPAT();
  if (nome == "CODIGOFUNCPESSOA" && !emEdicao_ && !campo.EhNulo()) CarregarPessoa(campo.Valor());
  if (nome == "SERIECTPS") CompletarSerieCTPS();
  if ((nome == "RECEBEADTO" || nome == "PERCADTO") && !Importacao()) AvisarAdiantamento(campo);
}

// Only analytic accounts take postings. The organisation chart is read
// within the establishment: without one, the establishment's own check
// speaks first.
void TnRuvDMFuncionarioINS::ChecarContaAnalitica(const char* campo, bool erroDeCampo) {
  TnClientDataSet& ds = nClientDataSet();
  if (TextoAparadoDoCampo(ds.FieldByName(campo)).empty()) return;
  if (erroDeCampo && TextoAparadoDoCampo(ds.FieldByName("CODIGOESTAB")).empty()) return;
  const TnValores tipo = EdFindValueDataSetLookup(campo, "TIPOCONTA");
  if (tipo.empty() || (!tipo[0].EhNulo() && tipo[0].ComoInteger() == kTipoContaAnalitica)) return;
  if (erroDeCampo) throw EnField(campo, kMsgContaAnalitica);
  throw std::runtime_error(kMsgContaAnalitica);
}

// The salary of the table typed, in force at admission; a table without
// periods leaves what was typed.
void TnRuvDMFuncionarioINS::CarregarTabelaSalarialDigitada() {
  TnClientDataSet& ds = nClientDataSet();
  const std::string tabela = TextoAparadoDoCampo(ds.FieldByName("CODIGOTABSAL"));
  if (tabela.empty()) return;
  const TnField& adm = ds.FieldByName("DATAADM");
  TnUtilTabSalario util(&Contexto().Conexao());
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
void TnRuvDMFuncionarioINS::FormatarCNPJOrigem() {
  TnField& cnpj = nClientDataSet().FieldByName("CNPJORIGEM");
  const std::string digitado = TextoAparadoDoCampo(cnpj);
  if (digitado.empty()) return;
  const std::string formatado = FormatarInscrFederal(tifCNPJ, digitado);
  if (formatado != cnpj.ComoString()) cnpj.DefinirValor(formatado);
  if (!ValidarCNPJ(formatado)) throw std::runtime_error(kMsgCNPJInvalido);
}

// The warnings only ask: "Não" sends the person back to the field.
void TnRuvDMFuncionarioINS::AvisarAdiantamento(const TnField& campo) {
  const TnClientDataSet& ds = nClientDataSet();
  const TnDecimal percentual = PegarPercAdiantamentoFilial();
  const bool recebe = Eh(campo, "RECEBEADTO");
  const bool diverge = recebe ? AdiantamentoDivergeDaFilial(percentual, ds.FieldByName("RECEBEADTO"))
                              : PercentualDivergeDaFilial(percentual, ds.FieldByName("PERCADTO"));
  if (!diverge) return;
  const std::string pergunta =
      recebe ? std::string(kPerguntaDivergenciaAdiantamento) : PerguntaPercentualAdiantamentoAoSair(percentual);
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) EntrarCampo(campo.Nome());
}

TnDecimal TnRuvDMFuncionarioINS::PegarPercAdiantamentoFilial() const {
  return PercentualAdiantamentoEstab(Contexto().Conexao(), EmpresaDaLinha(),
                                     InteiroDoCampo(nClientDataSet().FieldByName("CODIGOESTAB")));
}

// ---------------------------------------------------------------- typed text

bool TnRuvDMFuncionarioINS::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (!Eh(campo, "CODIGOFUNCPESSOA")) return false;
  ResolverPessoaDigitada(campo, texto);
  return true;
}

// The person is typed by code, CPF or name; the name shown follows.
void TnRuvDMFuncionarioINS::ResolverPessoaDigitada(TnField& campo, std::string_view texto) {
  CODIGOFUNCPESSOASetText(campo, texto);
  if (campo.EhNulo()) return;
  const TnValor nome = PegarValorCampo("FUNCPESSOA", "NOMEFUNC", "CODIGOFUNCPESSOA = :P", {{"P", campo.Valor()}});
  if (!nome.EhNulo()) nClientDataSet().FieldByName("NOMEFUNCGRAVA").DefinirValor(nome);
}

// ---------------------------------------------------------------- before post and scroll

void TnRuvDMFuncionarioINS::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  NumerarSequenciaSalario();
  if (!emEdicao_ && EstadoCampo("CODIGOTABSAL").enabled && !TextoAparadoDoCampo(ds.FieldByName("CODIGOTABSAL")).empty() &&
      !ds.FieldByName("DATAADM").EhNulo())
    CarregarSalarioTabela();
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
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
void TnRuvDMFuncionarioINS::NumerarSequenciaSalario() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroDoCampo(ds.FieldByName("CODIGOEMPRESA"));
  const int contrato = InteiroDoCampo(ds.FieldByName("CODIGOFUNCCONTR"));
  const TnField& inicio = GetDataInicial();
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
void TnRuvDMFuncionarioINS::ArredondarFracoesSalario() {
  TnClientDataSet& ds = nClientDataSet();
  if (PegarTipoSalario() == kTipoSalarioHora) return;
  for (const char* nome : {"ANTECSAL", "COMPLSAL"}) {
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) continue;
    const TnDecimal arredondado = f.ComoDecimal().Arredondar(2);
    if (arredondado != f.ComoDecimal()) f.DefinirValor(arredondado);
  }
}

// A director without union is saved with union 0 and no contribution.
void TnRuvDMFuncionarioINS::CompletarSindicatoSemVinculo() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FieldByName("CODIGOSIND").EhNulo() || !EhTipoDiretor(TipoContr())) return;
  ds.FieldByName("CODIGOSIND").DefinirValor(0);
  for (const char* nome : kCamposSindicais)
    if (!IguaisSemCaixa(nome, "MESCONTRIBSIND")) ds.FieldByName(nome).DefinirValor(std::string("0"));
  ds.FieldByName("MESCONTRIBSIND").DefinirValor(3);
  // No union, no month for its assistance fee: the months are the field's
  // only values, so none is kept rather than a 0 the list refuses.
  ds.FieldByName("MESTAXAASSISTENCIAL").Clear();
}

void TnRuvDMFuncionarioINS::nClientDataSetBeforeScroll() {
  TnDMClientDataSet::nClientDataSetBeforeScroll();
  admissaoAnterior_ = TnValor();
}

// ---------------------------------------------------------------- salary table

void TnRuvDMFuncionarioINS::CarregarSalarioTabela() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& adm = ds.FieldByName("DATAADM");
  TnUtilTabSalario util(&Contexto().Conexao());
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

void TnRuvDMFuncionarioINS::PreencherDescrTipoJornada() {
  TnClientDataSet& ds = nClientDataSet();
  const std::int64_t escala = ds.FieldByName("CODIGOESCALA").EhNulo() ? 0 : ds.FieldByName("CODIGOESCALA").ComoInt64();
  if (escala <= 0 || (!ds.EmEdicao() && ds.State() != TnDataSetState::dsSetKey)) return;
  const TnEscalaJornada jornada{.codigoEscala = escala, .tipoJornada = InteiroDoCampo(ds.FieldByName("TIPOJORNADA"))};
  TnListaEscalaDescricao lista;
  lista.AddEscala(jornada);
  lista.CarregarDescricoes();
  ds.FieldByName("DESCRTIPOJORNADA").DefinirValor(lista.PegarDescricao(jornada));
}

int TnRuvDMFuncionarioINS::PegarTipoSalario() const {
  return InteiroDoCampo(nClientDataSet().FieldByName("TIPOSALARIO"));
}

int TnRuvDMFuncionarioINS::PegarCategESocial() const {
  return InteiroDoCampo(nClientDataSet().FieldByName("CATEGESOCIAL"));
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSReacoes() { return {}; }

}  // namespace corvane
