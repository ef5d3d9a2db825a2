// The checks of the complete registration's row before it is posted, the
// admission checks, and the preliminary admission taken over.
#include "nChecagensFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "corvane/frame/nEnumeracoes_U.h"
#include "nRegrasCamposCadastro_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "platform/bookkeeping/nMatriculaESocial_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesPessoaFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"
#include "platform/payroll/rules/nValidacoesContratoVerdeAmarelo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr int kCategoriaDomestico = 104;
constexpr int kCategoriaIntermitenteChecagem = 111;
constexpr int kTipoAdmTransferenciaDomestico = 5;

bool EhUmDe(int valor, std::initializer_list<int> valores) {
  for (int v : valores)
    if (v == valor) return true;
  return false;
}

int InteiroDaChecagem(const TnClientDataSet& ds, const char* campo) { return InteiroDoCampo(ds.FieldByName(campo)); }

TnData PrimeiraDataAceita() { return TnData::DeAnoMesDia(1890, 1, 1); }

// Category 104 lives under the general regime; the employees' categories
// never under a regime of its own (REGIMEPREV 2).
bool RegimeIncompativel(int categoria, int regime) {
  const auto elemento = TnCategoriaeSocialEnum::ValueToEnum(categoria);
  if (elemento == TnCategoriaeSocial::ce104) return regime != 1;
  return regime == 2 && EhUmDe(static_cast<int>(elemento), {static_cast<int>(TnCategoriaeSocial::ce101),
                                                              static_cast<int>(TnCategoriaeSocial::ce102),
                                                              static_cast<int>(TnCategoriaeSocial::ce103),
                                                              static_cast<int>(TnCategoriaeSocial::ce105),
                                                              static_cast<int>(TnCategoriaeSocial::ce106),
                                                              static_cast<int>(TnCategoriaeSocial::ce107),
                                                              static_cast<int>(TnCategoriaeSocial::ce108),
                                                              static_cast<int>(TnCategoriaeSocial::ce111)});
}

}  // namespace

// ---------------------------------------------------------------- the row's checks, in order

void TnChecagensFuncionarioCompleto::Validar() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert && dm_.SemForm()) dm_.AjustarCodigoContrato();
  ChecarCedidoDeCedido();
  // The row's user, time and origin are stamped by the before-post step.
  ChecarImpostos();
  ValidarDadoFuncPessoa(ds);
  ValidarContrato();
  ValidarMatricula();
  dm_.Reacoes().CompletarSerieCTPS();
  ChecarPercentuaisCLT();
  if (!dm_.Importacao()) {
    ChecarAdiantamento();
    ChecarCPF();
    ChecarDatasAntigas("DATANASC", kMsgNascimentoAntesDe1890);
    ChecarNacionalidade();
    LimparCamposCategoriaSemUso(ds, dm_.Campos().TipoContratoDaLinha().bolsista &&
                                        EhUmDe(InteiroDaChecagem(ds, "CATEGESOCIAL"), {901, 902, 903}));
    ChecarCNPJsOrigem();
    ValidarTempoParcial();
    ChecarTipoAdmDomestico();
    ValidarIntermitente();
    ChecarInativosEmpresa();
    ChecarSociedadeContaParticipacao();
    ChecarBanco33();
    if (!dm_.EstadoCampo("CODIGOTIPOFATO").enabled && !ds.FieldByName("CODIGOTIPOFATO").EhNulo())
      ds.FieldByName("CODIGOTIPOFATO").Clear();
    dm_.Preliminar().ChecarDivergenciaPreliminar();
    ChecarDatasAntigas("DTADMCED", kMsgAdmissaoCedenteAntesDe1890);
    ValidarTipoJornada();
    ValidarRegimePrevidencia();
    ValidarContratoVerdeAmarelo();
  }
}

void TnChecagensFuncionarioCompleto::ConfirmarOuCancelar(const std::string& pergunta) {
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) dm_.CancelarOperacao();
}

// A ceded worker's origin is never itself a ceded worker: stopped before
// anything else, in every mode.
void TnChecagensFuncionarioCompleto::ChecarCedidoDeCedido() {
  if (InteiroDaChecagem(dm_.nClientDataSet(), "CATEGORIGCEDIDO") != 410) return;
  nMessageDlg(kMsgCategoria410Cedido, TnTipoDialogo::Informacao, {"OK"});
  dm_.CancelarOperacao();
}

// The GPS taxes belong to their controller's groups, the 13th salary's too.
void TnChecagensFuncionarioCompleto::ChecarImpostos() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  struct TnImposto {
    const char* codigo;
    const char* variacao;
    const TnControleImposto* controle;
  };
  for (const TnImposto& i : {TnImposto{"CODIGOIMPOSTO", "VARIACAOIMPOSTO", dm_.ControleImpostoGPS(false)},
                             TnImposto{"CODIGOIMPOSTO13", "VARIACAOIMPOSTO13", dm_.ControleImpostoGPS(true)}}) {
    const TnField& codigo = ds.FieldByName(i.codigo);
    if (i.controle && CampoPreenchido(codigo) &&
        !i.controle->ValidarImpostoGrupo(codigo.Valor(), ds.FieldByName(i.variacao).Valor()))
      throw EnField(i.codigo, kMsgImpostoGPSIncorreto);
  }
}

// The contract code is new: neither a contract nor a preliminary one holds
// it, unless this registration took that preliminary contract over. An
// existing contract loaded for editing keeps its own code.
void TnChecagensFuncionarioCompleto::ValidarContrato() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.Estado().emEdicao || ds.State() != TnDataSetState::dsInsert) return;
  if (!dm_.Estado().cpfContratoPreliminar.empty() && ds.FieldByName("CPFFUNC").ComoString() == dm_.Estado().cpfContratoPreliminar) return;
  const TnField& codigo = ds.FieldByName("CODIGOFUNCCONTR");
  if (codigo.EhNulo()) return;
  const TnParametros chave{{"E", dm_.Reacoes().EmpresaDaLinha()}, {"C", codigo.Valor()}};
  const bool existe = !PegarValorCampo("FUNCCONTRATO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                       chave).EhNulo() ||
                      !PegarValorCampo("FUNCCONTRATOPRE", "CODIGOFUNCCONTR",
                                       "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", chave).EhNulo();
  if (existe) throw EnField("CODIGOFUNCCONTR", kMsgContratoJaExisteINS);
}

// Another contract of the company holding the number: the contract's own
// code is offered in its place.
void TnChecagensFuncionarioCompleto::ValidarMatricula() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string matricula = TextoAparadoDoCampo(ds.FieldByName("MATRICULAESOCIAL"));
  const int contrato = InteiroDaChecagem(ds, "CODIGOFUNCCONTR");
  if (matricula.empty() || !TneSocialUtil::ExisteMatriculaeSocial(dm_.Reacoes().EmpresaDaLinha(), matricula, contrato)) return;
  const std::string codigo = TextoAparadoDoCampo(ds.FieldByName("CODIGOFUNCCONTR"));
  if (matricula == codigo ||
      nMessageDlg(kPerguntaMatriculaDoContrato, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0)
    throw EnField("MATRICULAESOCIAL", kMsgMatriculaJaUtilizadaINS);
  ds.FieldByName("MATRICULAESOCIAL").DefinirValor(codigo);
  ValidarMatricula();
}

// The percentages of unhealthy and dangerous work the labour law sets.
void TnChecagensFuncionarioCompleto::ChecarPercentuaisCLT() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  auto percentual = [&](const char* campo) {
    const TnField& f = ds.FieldByName(campo);
    return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal();
  };
  auto um = [](const TnDecimal& valor, std::initializer_list<int> aceitos) {
    for (int a : aceitos)
      if (valor == TnDecimal(a)) return true;
    return false;
  };
  if (!um(percentual("PERCINSALUB"), {0, 10, 20, 40})) ConfirmarOuCancelar(kPerguntaInsalubridadeForaDaCLT);
  if (!um(percentual("PERCPERICUL"), {0, 30})) ConfirmarOuCancelar(kPerguntaPericulosidadeForaDaCLT);
}

void TnChecagensFuncionarioCompleto::ChecarAdiantamento() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnDecimal percentual = PegarPercAdiantamentoEstab();
  if (AdiantamentoDivergeDaFilial(percentual, ds.FieldByName("RECEBEADTO")))
    ConfirmarOuCancelar(kMsgDivergenciaAdiantamento);
  if (PercentualDivergeDaFilial(percentual, ds.FieldByName("PERCADTO")))
    ConfirmarOuCancelar(PerguntaPercentualAdiantamento(percentual));
}

// A CPF is eleven digits, not all zero; letters make it invalid, they are
// never read as a number.
void TnChecagensFuncionarioCompleto::ChecarCPF() {
  const std::string cpf = LimparStrToAlphaNumeric(dm_.nClientDataSet().FieldByName("CPFFUNC").ComoString());
  bool soDigitos = !cpf.empty(), algumNaoZero = false;
  for (char c : cpf) {
    if (c < '0' || c > '9') soDigitos = false;
    if (c != '0') algumNaoZero = true;
  }
  if (!soDigitos || !algumNaoZero) throw EnField("CPFFUNC", kMsgCPFInvalidoINS);
}

void TnChecagensFuncionarioCompleto::ChecarDatasAntigas(const char* campo, const char* mensagem) {
  const TnField& data = dm_.nClientDataSet().FieldByName(campo);
  if (!data.EhNulo() && data.ComoData() < PrimeiraDataAceita()) throw EnField(campo, mensagem);
}

// Born in a Brazilian state is Brazilian (NACIONALIDADE 10), and the
// reverse; "EX" is the state of those born abroad.
void TnChecagensFuncionarioCompleto::ChecarNacionalidade() {
  if (dm_.SemForm()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string estado = TextoAparadoDoCampo(ds.FieldByName("SIGLAESTADONASC"));
  const bool brasileiro = !estado.empty() && estado != kSiglaEstadoExterior;
  if (brasileiro != (TextoAparadoDoCampo(ds.FieldByName("NACIONALIDADE")) == "10"))
    throw EnField("NACIONALIDADE", kMsgNacionalidadeEstadoNascimento);
}

void TnChecagensFuncionarioCompleto::ChecarCNPJsOrigem() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int categoria = InteiroDaChecagem(ds, "CATEGESOCIAL");
  const char* campo = categoria == 401 ? "CNPJORIGEM" : categoria == 410 ? "CNPJCEDNT" : nullptr;
  if (campo && !ValidarCNPJ(RemoveEditFormat(ds.FieldByName(campo).ComoString())))
    throw EnField(campo, kMsgCNPJInvalido);
}

void TnChecagensFuncionarioCompleto::ValidarTempoParcial() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string erro = ChecarTempoParcialCategoria(InteiroDaChecagem(ds, "CATEGESOCIAL"), InteiroDaChecagem(ds, "TEMPOPARCIAL"), "\r\n");
  if (!erro.empty()) throw std::runtime_error(erro);
}

// Judged by the category the row carries: a new contract has no stored one.
void TnChecagensFuncionarioCompleto::ChecarTipoAdmDomestico() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (InteiroDaChecagem(ds, "TIPOADM") == kTipoAdmTransferenciaDomestico && InteiroDaChecagem(ds, "CATEGESOCIAL") != kCategoriaDomestico)
    throw std::runtime_error(kMsgTipoAdmDomestico);
}

// An intermittent worker's first convocation, once its fields are required.
void TnChecagensFuncionarioCompleto::ValidarIntermitente() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.FieldByName("CODIGOCONVOCACAO").Required || !ds.FieldByName("DATACONVOCACAO").Required) return;
  const TnField& convocada = ds.FieldByName("DATACONVOCACAO");
  const TnField& admissao = ds.FieldByName("DATAADM");
  if (!convocada.EhNulo() && !admissao.EhNulo() && convocada.ComoData() < admissao.ComoData())
    throw EnField("DATACONVOCACAO", kMsgConvocacaoAntesAdmissao);
  const TnValor inicio =
      PegarValorCampo("CONVOCACAOINTERMITENTE", "DATAINICIAL", "CODIGOEMPRESA = :E AND CODIGOCONVOCACAO = :C",
                      {{"E", dm_.Reacoes().EmpresaDaLinha()}, {"C", ds.FieldByName("CODIGOCONVOCACAO").Valor()}});
  const TnField& pagamento = ds.FieldByName("DATAPAGAMENTO");
  if (!inicio.EhNulo() && !pagamento.EhNulo() && pagamento.ComoData() < inicio.ComoData() &&
      nMessageDlg(kPerguntaPagamentoAntesInicio, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 1) != 0)
    throw EnField("DATAPAGAMENTO", kMsgPagamentoAntesInicio);
  if (InteiroDaChecagem(ds, "CATEGESOCIAL") != kCategoriaIntermitenteChecagem) throw std::runtime_error(kMsgNaoIntermitente);
  const TnField& situacao = ds.FieldByName("SITUACAO");
  if (!situacao.EhNulo() && EhUmDe(situacao.ComoInteger(), {0, 2}) && ds.FieldByName("DATASITUACAO").EhNulo())
    throw EnField("DATASITUACAO", kMsgDataSituacaoVazia);
  if (!inicio.EhNulo() && !convocada.EhNulo() && inicio.ComoData() < convocada.ComoData())
    throw EnField("DATACONVOCACAO", kMsgConvocacaoAposInicio + inicio.ComoData().ParaTextoBR());
}

void TnChecagensFuncionarioCompleto::ChecarInativosEmpresa() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = dm_.Reacoes().EmpresaDaLinha();
  struct TnInativo {
    const char* campo;
    bool (*inativo)(int, std::int64_t);
    const char* mensagem;
  };
  for (const TnInativo& c : {TnInativo{"CODIGOCARGO", EhCargoInativo, kMsgCargoInativoINS},
                             TnInativo{"CODIGOFUNCAO", EhFuncaoInativo, kMsgFuncaoInativaINS},
                             TnInativo{"CODIGOESCALA", EhHorarioInativo, kMsgEscalaInativaINS}}) {
    const TnField& codigo = ds.FieldByName(c.campo);
    if (!codigo.EhNulo() && c.inativo(empresa, codigo.ComoInt64())) throw EnField(c.campo, c.mensagem);
  }
}

void TnChecagensFuncionarioCompleto::ChecarSociedadeContaParticipacao() {
  const TnField& estab = dm_.nClientDataSet().FieldByName("CODIGOESTAB");
  if (estab.EhNulo()) return;
  const TnValor scp = PegarValorCampo("ESTAB", "SOCIEDADECONTAPARTICIPACAO", "CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                                      {{"E", dm_.Reacoes().EmpresaDaLinha()}, {"F", estab.Valor()}});
  if (!scp.EhNulo() && ApararEspacos(scp.ComoString()) == "1")
    throw EnField("CODIGOESTAB", kMsgFilialSociedadeContaParticipacao);
}

// "Sim" goes back to the account type; "Não" keeps it as typed.
void TnChecagensFuncionarioCompleto::ChecarBanco33() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (InteiroDaChecagem(ds, "CODIGOBANCO") == 33 && !EhUmDe(InteiroDaChecagem(ds, "TIPOCONTA"), {1, 2}) &&
      nMessageDlg(kMsgBanco33TipoConta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 1) == 0)
    throw EnField("TIPOCONTA", kMsgCanceladoPeloUsuarioBanco);
}

// ---------------------------------------------------------------- the admission checks

// The journey types the company's eSocial layout takes.
void TnChecagensFuncionarioCompleto::ValidarTipoJornada() {
  if (dm_.Importacao()) return;
  const int tipo = InteiroDaChecagem(dm_.nClientDataSet(), "TIPOJORNADA");
  ChecarTipoJornadaLeiaute(tipo, false, (tipo == 1 || tipo == 7) && dm_.EhLeiauteSimplificadoEmpresa());
}

void TnChecagensFuncionarioCompleto::ValidarRegimePrevidencia() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (RegimeIncompativel(InteiroDaChecagem(ds, "CATEGESOCIAL"), InteiroDaChecagem(ds, "REGIMEPREV")))
    throw EnField("REGIMEPREV", kMsgRegimePrevCategoria);
}

// The Verde e Amarelo contract (categories 107 and 108): its period, age,
// term, first job and readmission, and the CPF's other contracts.
void TnChecagensFuncionarioCompleto::ValidarContratoVerdeAmarelo() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  TnValidacoesContratoVerdeAmarelo v;
  v.SetCategoriaEsocial(InteiroDaChecagem(ds, "CATEGESOCIAL"));
  if (!v.EhCategoriaContratoVerdeAmarelo()) return;
  const int empresa = dm_.Reacoes().EmpresaDaLinha();
  const int contrato = dm_.Estado().emEdicao ? InteiroDaChecagem(ds, "CODIGOFUNCCONTR") : 0;
  const TnField& nascimento = ds.FieldByName("DATANASC");
  const TnField& admissao = ds.FieldByName("DATAADM");
  v.SetEmpresa(empresa);
  if (!nascimento.EhNulo()) v.SetDataNascimento(nascimento.ComoData());
  v.SetDataAdmissao(admissao.EhNulo() ? TnData() : admissao.ComoData());
  v.SetDiaContrExp(InteiroDaChecagem(ds, "DIACONTREXP"));
  v.SetDiaProrrogContrExp(InteiroDaChecagem(ds, "DIAPRORROGCONTREXP"));
  if (const std::string cpf = ds.FieldByName("CPFFUNC").ComoString(); !TextoAparadoDoCampo(ds.FieldByName("CPFFUNC")).empty())
    CarregarContratosAnterioresVerdeAmarelo(v, dm_.Contexto().Conexao(), empresa, contrato, cpf);

  if (!v.ValidarCategoriaEPeriodoContratoVerdeAmarelo()) throw EnField("DATAADM", kMsgVerdeAmareloPeriodo);
  if (v.ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo()) throw EnField("DATANASC", kMsgVerdeAmareloIdade);
  if (v.ValidarPrazoContratoVerdeAmarelo()) throw EnField("DIACONTREXP", kMsgVerdeAmareloPrazo);
  if (!v.InformouPrazoContratoVerdeAmarelo()) throw EnField("DIACONTREXP", kMsgVerdeAmareloSemPrazo);
  if (!v.GetCTVAPrimeiroEmprego()) throw EnField("CPFFUNC", kMsgVerdeAmareloPrimeiroEmprego);
  if (v.PossuiContratoEncerradoMenor180Dias()) throw EnField("DATAADM", kMsgVerdeAmareloRecontratacao);
  if (v.PossuiAdmisaoMesmaEmpresaSemRescisao()) {
    const TnValor nome =
        PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = :E", {{"E", v.EmpresaEncontrada()}});
    throw EnField("DATAADM", "Atenção\r\nEste CPF encontra-se Ativo na Empresa.: \r\n" +
                                 std::to_string(v.EmpresaEncontrada()) + " - " +
                                 (nome.EhNulo() ? std::string() : nome.ComoString()) + "\r\n" +
                                 kMsgVerdeAmareloRecontratacaoAtiva);
  }
  if (const std::string categorias = v.PossuiCPFEmNaoEmpregados(); !categorias.empty())
    ConfirmarOuCancelar(kPerguntaVerdeAmareloCategorias + categorias + "\r\n" + kPerguntaVerdeAmareloContinuar);
  // The checker's own message says which contract holds the worker.
  if (v.ExisteCPFAtivoOutrosContratoEmExperiencia(empresa)) throw EnField("CPFFUNC", v.MensagemContratoAtivo(true));
  if (v.ExisteCPFAtivoOutrosContrato()) throw EnField("CPFFUNC", v.MensagemContratoAtivo(false));
  if (const std::string categorias = v.ExisteCPFPrimeiroEmpregoComContratoMigrado(); !categorias.empty())
    ConfirmarOuCancelar(PerguntaVerdeAmareloContratoMigrado(categorias));
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSValidacao() { return {}; }

TnDecimal TnChecagensFuncionarioCompleto::PegarPercAdiantamentoEstab() const {
  return dm_.Reacoes().PegarPercAdiantamentoFilial();
}

}  // namespace corvane
