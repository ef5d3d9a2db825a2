#include "nGravarEventoS2230_U.h"

#include <string>
#include <string_view>

#include "nAfastamentoeSocial_U.h"
#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritoresTabelas_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

constexpr const char* kEventoS2230 = "S-2230";
// Table 18 motives with groups of their own.
constexpr int kMotivoAcidenteTrabalho = 1;
constexpr int kMotivoCessao = 14;
constexpr int kMotivoMandatoEletivo = 22;
constexpr int kMotivoMandatoSindical = 24;
constexpr int kMotivoObservacaoObrigatoria = 21;

// The leave's transactions that stand, as the registry reads them.
constexpr const char* kSqlTransacoesS2230 =
    "SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ESOCIALDADOSS2230 D JOIN ESOCIALTRANSACAO T ON "
    "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
    "WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND D.DATAAFAST = :D AND D.SEQ = :S "
    "AND T.EVENTO = 'S-2230' AND T.STATUS NOT IN (";

TnParametros ChaveAfastamento(int codigoEmpresa, int codigoFuncContr, TnData dataAfast, int seq) {
  return {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"D", dataAfast}, {"S", seq}};
}

std::string AparadoGravarEventoS2230(const TnClientDataSet& ds, std::string_view campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}

int InteiroOuZero(const TnClientDataSet& ds, std::string_view campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

std::string DoisDigitosGravarEventoS2230(int valor) { return (valor < 10 ? "0" : "") + std::to_string(valor); }

// The leave row with its situation's motive; empty when it is gone.
std::unique_ptr<TnClientDataSet> LerAfastamento(const TnPedidoEvento& p, const TnValor& contrato,
                                                const TnValor& inicio, const TnValor& seq) {
  return p.conexao->Abrir(
      "SELECT A.*, S.AFASTAMENTOESOCIAL FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
      "WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST = :D AND A.SEQ = :S",
      TnParametros{{"E", p.codigoEmpresa}, {"C", contrato}, {"D", inicio}, {"S", seq}});
}

// Whether an S-2230 of the leave other than this one was processed: its
// start is already in the environment.
bool InicioJaProcessado(const TnPedidoEvento& p, const TnValor& contrato, const TnValor& inicio, const TnValor& seq) {
  auto t = p.conexao->Abrir(
      "SELECT 1 FROM ESOCIALDADOSS2230 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
      "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C "
      "AND D.DATAAFAST = :D AND D.SEQ = :S AND T.EVENTO = 'S-2230' AND T.CODIGOESOCIALTRANSACAO <> :T AND T.STATUS IN "
      "(" + std::to_string(kStatusProcessado) + ", " + std::to_string(kStatusProcessadoAdvertencia) + ")",
      TnParametros{{"E", p.codigoEmpresa}, {"C", contrato}, {"D", inicio}, {"S", seq}, {"T", p.codigoTransacao}}, 1);
  return !t->IsEmpty();
}

// A CNPJ of fourteen places; EnGeracaoXML naming the column otherwise.
std::string CNPJObrigatorio(const TnPedidoEvento& p, const char* tabela, const char* campo, std::string_view texto) {
  const std::string cnpj = SoDigitos(texto);
  if (cnpj.size() != 14) FalharCampo(p, tabela, campo, "(CNPJ) não informado ou inválido");
  return cnpj;
}

// An option of the layout kept in a column (1 to `maior`).
std::string OpcaoObrigatoria(const TnPedidoEvento& p, const TnClientDataSet& a, const char* campo, int maior) {
  const int valor = InteiroOuZero(a, campo);
  if (valor < 1 || valor > maior) FalharCampo(p, "AFASTAMENTO", campo, "não informado ou fora de 1 a " + std::to_string(maior));
  return std::to_string(valor);
}

// perAquis: the contract's acquisition period holding the start; its end
// only when the period is not of one year.
void EscreverPeriodoAquisitivo(TnNo ini, const TnPedidoEvento& p, const TnClientDataSet& a, TnData inicio) {
  auto per = p.conexao->Abrir(
      "SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "DATAINICIAL <= :D AND DATAFINAL >= :D ORDER BY DATAINICIAL DESC",
      TnParametros{{"E", p.codigoEmpresa}, {"C", a.FieldByName("CODIGOFUNCCONTR").Valor()}, {"D", inicio}}, 1);
  if (per->IsEmpty())
    FalharCampo(p, "PERIODOAQUIS", "DATAINICIAL",
                "nenhum período aquisitivo do contrato contém o início das férias " + inicio.ParaTextoBR());
  const TnData de = per->FieldByName("DATAINICIAL").ComoData(), ate = per->FieldByName("DATAFINAL").ComoData();
  auto no = ini.Filho("perAquis");
  no.Texto("dtInicio", de.ParaTextoISO());
  if (ate != de.SomarAnos(1).SomarDias(-1)) no.Texto("dtFim", ate.ParaTextoISO());
}

void EscreverMandatoSindical(TnNo ini, const TnPedidoEvento& p, const TnClientDataSet& a) {
  const int sindicato = InteiroOuZero(a, "CODIGOSIND");
  if (sindicato == 0) FalharCampo(p, "AFASTAMENTO", "CODIGOSIND", "(sindicato do mandato) não informado");
  const TnValor inscricao =
      PegarValorCampo(*p.conexao, "SINDICATO", "INSCRFEDERAL", "CODIGOSIND = :S", {{"S", sindicato}});
  const std::string cnpj =
      CNPJObrigatorio(p, "SINDICATO", "INSCRFEDERAL", inscricao.EhNulo() ? std::string() : inscricao.ComoString());
  ini.Filho("infoMandSind").Texto("cnpjSind", cnpj).Texto("infOnusRemun", OpcaoObrigatoria(p, a, "ONUSMANDATOSINDICAL", 3));
}

// The process kind by its number's length, as the layout numbers them:
// 17 or 21 digits administrative (1), 20 judicial (2), 10 a benefit (3).
int TipoProcesso(const std::string& numero) {
  switch (numero.size()) {
    case 17:
    case 21: return 1;
    case 20: return 2;
    case 10: return 3;
  }
  return 0;
}

void EscreverRetificacao(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& a, int origem) {
  auto retif = info.Filho("infoRetif");
  retif.Texto("origRetif", std::to_string(origem));
  const int processo = InteiroOuZero(a, "CODIGOPROCESSOJUDADM");
  if (processo == 0) {
    // The employer's own retification needs no process.
    if (origem != 1) FalharCampo(p, "AFASTAMENTO", "CODIGOPROCESSOJUDADM", "(processo da retificação) não informado");
    return;
  }
  const TnValor numero = PegarValorCampo(*p.conexao, "PROCESSOJUDADM", "NUMEROPROC",
                                         "CODIGOEMPRESA = :E AND CODIGOPROCESSOJUDADM = :P",
                                         {{"E", p.codigoEmpresa}, {"P", processo}});
  const std::string nrProc = SoDigitos(numero.EhNulo() ? std::string() : numero.ComoString());
  const int tpProc = TipoProcesso(nrProc);
  if (tpProc == 0)
    FalharCampo(p, "PROCESSOJUDADM", "NUMEROPROC",
                "do processo " + std::to_string(processo) + " não tem 10, 17, 20 ou 21 algarismos");
  retif.Texto("tpProc", std::to_string(tpProc)).Texto("nrProc", nrProc);
}

void EscreverInicio(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& a, int motivo) {
  const TnData inicio = a.FieldByName("DATAAFAST").ComoData();
  auto ini = info.Filho("iniAfastamento");
  ini.Texto("dtIniAfast", inicio.ParaTextoISO()).Texto("codMotAfast", DoisDigitosGravarEventoS2230(motivo));
  if (motivo == kMotivoAcidenteTrabalho || motivo == kMotivoAfastamentoDoenca) {
    ini.Texto("infoMesmoMtv", AparadoGravarEventoS2230(a, "AFASTAMENTODECORRENTEMOTANT") == "1" ? "S" : "N");
    const int transito = InteiroOuZero(a, "TIPOACIDENTETRANSITO");
    if (transito != 0) ini.Texto("tpAcidTransito", OpcaoObrigatoria(p, a, "TIPOACIDENTETRANSITO", 3));
  }
  const std::string observacao = AparadoGravarEventoS2230(a, "OBSERV");
  if (observacao.empty() && motivo == kMotivoObservacaoObrigatoria)
    FalharCampo(p, "AFASTAMENTO", "OBSERV", "(observação) é obrigatória para o motivo 21");
  ini.TextoOpcional("observacao", observacao);
  if (motivo == kMotivoAfastamentoFerias) EscreverPeriodoAquisitivo(ini, p, a, inicio);
  if (motivo == kMotivoCessao)
    ini.Filho("infoCessao")
        .Texto("cnpjCess", CNPJObrigatorio(p, "AFASTAMENTO", "CNPJCESSAO", AparadoGravarEventoS2230(a, "CNPJCESSAO")))
        .Texto("infOnus", OpcaoObrigatoria(p, a, "ONUSCESSAO", 3));
  if (motivo == kMotivoMandatoSindical) EscreverMandatoSindical(ini, p, a);
}

}  // namespace

bool TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(int codigoEmpresa, int codigoFuncContr,
                                                                 TnData dataAfast, int seq) {
  return !ExecutarSQL(std::string(kSqlTransacoesS2230) + std::string(kStatusSemEfeito) + ")",
                      ChaveAfastamento(codigoEmpresa, codigoFuncContr, dataAfast, seq), 1)
              ->IsEmpty();
}

std::unique_ptr<TnClientDataSet> TnRuveSocialGravarEventoS2230::PegarTransacaoS2230(int codigoEmpresa,
                                                                                    int codigoFuncContr,
                                                                                    TnData dataAfast, int seq) {
  return ExecutarSQL(std::string(kSqlTransacoesS2230) + std::string(kStatusSemEfeito) +
                         ") ORDER BY T.CODIGOESOCIALTRANSACAO",
                     ChaveAfastamento(codigoEmpresa, codigoFuncContr, dataAfast, seq));
}

TnEventoGerado EscreverS2230(const TnPedidoEvento& p) {
  if (p.operacao == kOperacaoExclusao)
    FalharCampo(p, "ESOCIALTRANSACAO", "OPERACAO", "a exclusão do evento é feita pelo S-3000, não por um novo S-2230");
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR"), inicio = ChaveDoPedido(p, "DATAAFAST"),
                seq = ChaveDoPedido(p, "SEQ");
  if (contrato.EhNulo() || inicio.EhNulo() || seq.EhNulo())
    FalharCampo(p, "ESOCIALDADOSS2230", contrato.EhNulo() ? "CODIGOFUNCCONTR" : inicio.EhNulo() ? "DATAAFAST" : "SEQ",
                "não informado na chave do evento");
  auto a = LerAfastamento(p, contrato, inicio, seq);
  if (a->IsEmpty()) return {};
  const int motivo = InteiroOuZero(*a, "AFASTAMENTOESOCIAL");
  if (motivo == 0)
    FalharCampo(p, "SITUACAO", "AFASTAMENTOESOCIAL",
                "a situação " + AparadoGravarEventoS2230(*a, "CODIGOSIT") + " não tem motivo da tabela 18: o afastamento não vai ao eSocial");
  if (motivo == kMotivoMandatoEletivo)
    FalharCampo(p, "AFASTAMENTO", "CODIGOSIT",
                "o motivo 22 (mandato eletivo) pede o grupo infoMandElet, com o CNPJ do órgão, que o cadastro do "
                "afastamento não guarda");
  auto pessoa = LerContratoPessoa(p);
  if (!pessoa || pessoa->IsEmpty()) return {};
  const std::string cpf = SoDigitos(pessoa->FieldByName("CPFFUNC").ComoString());
  if (cpf.size() != 11 || cpf.find_first_not_of('0') == std::string::npos)
    FalharCampo(p, "FUNCPESSOA", "CPFFUNC", "não informado ou inválido");
  const bool fim = AparadoGravarEventoS2230(*a, "ENVIARDATATERMINOESOCIAL") == "1" && !a->FieldByName("DATATERMINO").EhNulo();
  const bool retificacao = p.operacao == kOperacaoRetificacao;
  const bool ini = retificacao || !InicioJaProcessado(p, contrato, inicio, seq);
  if (!ini && !fim)
    FalharCampo(p, "AFASTAMENTO", "DATATERMINO",
                "(término) não informado: o início do afastamento já foi processado e não há o que enviar");
  const TnData termino = fim ? a->FieldByName("DATATERMINO").ComoData() : TnData();
  if (fim && termino < inicio.ComoData())
    FalharCampo(p, "AFASTAMENTO", "DATATERMINO", "anterior ao início do afastamento");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtAfastTemp", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtAfastTemp", p, *empregador, cfg, gerado);
  evento.Filho("ideVinculo").Texto("cpfTrab", cpf).Texto("matricula", MatriculaDoContrato(*pessoa));
  auto info = evento.Filho("infoAfastamento");
  if (ini) EscreverInicio(info, p, *a, motivo);
  const int origem = InteiroOuZero(*a, "ORIGEMRETIFICACAO");
  if (ini && origem >= 1 && origem <= 3) EscreverRetificacao(info, p, *a, origem);
  if (fim) info.Filho("fimAfastamento").Texto("dtTermAfast", termino.ParaTextoISO());
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS2230(kEventoS2230, EscreverS2230);
}  // namespace

}  // namespace bookkeeping
