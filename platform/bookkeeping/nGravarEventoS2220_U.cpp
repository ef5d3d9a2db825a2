#include "nGravarEventoS2220_U.h"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nDocumentoXMLEvento_U.h"
#include "nEscritorBase_U.h"
#include "nEscritoresTabelas_U.h"
#include "nEscritoresTrabalhador_U.h"
#include "nExamesMedicosESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

using TnNo = TnDocumentoXMLEvento::TnNo;

// CORPOCLINICO.ORGAOCLASSE of a physician.
constexpr int kOrgaoClasseCRM = 1;
constexpr std::size_t kTamanhoCRM = 10;

std::string AparadoS2220(const TnClientDataSet& ds, std::string_view campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}

int InteiroOuZeroS2220(const TnClientDataSet& ds, std::string_view campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

// The examination row with its type; empty when it is gone.
std::unique_ptr<TnClientDataSet> LerExame(const TnPedidoEvento& p) {
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR"), exame = ChaveDoPedido(p, "CODIGOEXAMEMED"),
                data = ChaveDoPedido(p, "DATAEXAME");
  if (contrato.EhNulo() || exame.EhNulo() || data.EhNulo())
    FalharCampo(p, "ESOCIALDADOS" + std::string(p.evento == kEventoExameToxicologico ? "S2221" : "S2220"),
                contrato.EhNulo() ? "CODIGOFUNCCONTR" : exame.EhNulo() ? "CODIGOEXAMEMED" : "DATAEXAME",
                "não informado na chave do evento");
  return p.conexao->Abrir(
      "SELECT F.*, E.TIPOEXAMEMED FROM FUNCEXAMEMED F LEFT JOIN EXAMEMEDICO E ON E.CODIGOEXAMEMED = F.CODIGOEXAMEMED "
      "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND F.CODIGOEXAMEMED = :X AND F.DATAEXAME = :D",
      {{"E", p.codigoEmpresa}, {"C", contrato}, {"X", exame}, {"D", data}});
}

// The type's event must be the one asked for.
void ConferirTipo(const TnPedidoEvento& p, int tipo) {
  if (EventoDoExameMedico(tipo) == p.evento) return;
  const std::string outro = EventoDoExameMedico(tipo);
  FalharCampo(p, "EXAMEMEDICO", "TIPOEXAMEMED",
              "o tipo " + std::to_string(tipo) + " do exame " +
                  (outro.empty() ? "não é enviado ao eSocial" : "é enviado pelo " + outro));
}

struct TnTrabalhadorExame {
  std::string cpf;
  std::string matricula;
};

std::optional<TnTrabalhadorExame> LerTrabalhador(const TnPedidoEvento& p) {
  auto pessoa = LerContratoPessoa(p);
  if (!pessoa || pessoa->IsEmpty()) return std::nullopt;
  const std::string cpf = SoDigitos(pessoa->FieldByName("CPFFUNC").ComoString());
  if (cpf.size() != 11 || cpf.find_first_not_of('0') == std::string::npos)
    FalharCampo(p, "FUNCPESSOA", "CPFFUNC", "não informado ou inválido");
  return TnTrabalhadorExame{cpf, MatriculaDoContrato(*pessoa)};
}

// The issuing doctor: name, and the CRM with its state for a physician.
struct TnMedicoExame {
  std::string nome, crm, uf;
};

TnMedicoExame LerMedico(const TnPedidoEvento& p, const TnClientDataSet& exame) {
  const int codigo = InteiroOuZeroS2220(exame, "CODIGOCORPOCLINICO");
  if (codigo <= 0) FalharCampo(p, "FUNCEXAMEMED", "CODIGOCORPOCLINICO", "(médico emitente) não informado");
  auto m = p.conexao->Abrir("SELECT * FROM CORPOCLINICO WHERE CODIGOCORPOCLINICO = :M", {{"M", codigo}}, 1);
  if (m->IsEmpty())
    FalharCampo(p, "CORPOCLINICO", "CODIGOCORPOCLINICO", std::to_string(codigo) + " não cadastrado");
  TnMedicoExame medico{AparadoS2220(*m, "NOME"), {}, {}};
  if (medico.nome.size() < 2) FalharCampo(p, "CORPOCLINICO", "NOME", "não informado");
  if (InteiroOuZeroS2220(*m, "ORGAOCLASSE") == kOrgaoClasseCRM) {
    medico.crm = AparadoS2220(*m, "INSCRICAOORGAOCLASSE");
    if (medico.crm.size() > kTamanhoCRM)
      FalharCampo(p, "CORPOCLINICO", "INSCRICAOORGAOCLASSE", "(CRM) com mais de 10 caracteres");
    medico.uf = EmMaiusculas(AparadoS2220(*m, "UFORGAOCLASSE"));
  }
  return medico;
}

void EscreverMedico(TnNo pai, const TnMedicoExame& m, const char* nomeNome) {
  pai.Texto(nomeNome, m.nome);
  pai.TextoOpcional("nrCRM", m.crm);
  if (!m.crm.empty()) pai.TextoOpcional("ufCRM", m.uf);
}

std::string QuatroDigitos(int valor) {
  std::string s = std::to_string(valor);
  return std::string(s.size() < 4 ? 4 - s.size() : 0, '0') + s;
}

// One exame per complementary examination; at least one.
void EscreverExamesComplementares(TnNo aso, const TnPedidoEvento& p, const TnClientDataSet& exame) {
  auto c = p.conexao->Abrir(
      "SELECT * FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X "
      "AND DATAEXAME = :D ORDER BY SEQEXAME",
      {{"E", p.codigoEmpresa},
       {"C", exame.FieldByName("CODIGOFUNCCONTR").Valor()},
       {"X", exame.FieldByName("CODIGOEXAMEMED").Valor()},
       {"D", exame.FieldByName("DATAEXAME").Valor()}});
  if (c->IsEmpty())
    FalharCampo(p, "FUNCEXAMEMEDCOMPLEM", "CODIGOPROCEDIMENTOSDIAG", "o ASO não tem exame complementar");
  for (c->First(); !c->Eof(); c->Next()) {
    const int procedimento = InteiroOuZeroS2220(*c, "CODIGOPROCEDIMENTOSDIAG");
    if (procedimento <= 0 || procedimento > 9999)
      FalharCampo(p, "FUNCEXAMEMEDCOMPLEM", "CODIGOPROCEDIMENTOSDIAG",
                  "da sequência " + AparadoS2220(*c, "SEQEXAME") + " não informado");
    const TnField& realizado = c->FieldByName("DATAREALIZACAOEXAME");
    const TnData dtExm = realizado.EhNulo() ? exame.FieldByName("DATAEXAME").ComoData() : realizado.ComoData();
    auto no = aso.Filho("exame");
    no.Texto("dtExm", dtExm.ParaTextoISO()).Texto("procRealizado", QuatroDigitos(procedimento));
    const std::string obs = AparadoS2220(*c, "OBSEXAMECOMPLEM");
    if (obs.empty() && ObservacaoProcedimentoObrigatoria(procedimento))
      FalharCampo(p, "FUNCEXAMEMEDCOMPLEM", "OBSEXAMECOMPLEM",
                  "(observação) é obrigatória para o procedimento " + QuatroDigitos(procedimento));
    no.TextoOpcional("obsProc", obs);
    const int ordem = InteiroOuZeroS2220(*c, "ORDEXAME");
    if (ordem == 1 || ordem == 2) no.Texto("ordExame", std::to_string(ordem));
    const int resultado = InteiroOuZeroS2220(*c, "RESULTADOEXAMECOMPLEM");
    if (resultado >= 1 && resultado <= 4) no.Texto("indResult", std::to_string(resultado));
  }
}

// The laboratory's CNPJ and the examination's code the schema asks of S-2221.
void ConferirDadosToxicologicos(const TnPedidoEvento& p, const TnClientDataSet& exame) {
  if (SoDigitos(exame.FieldByName("CNPJLAB").ComoString()).size() != 14)
    FalharCampo(p, "FUNCEXAMEMED", "CNPJLAB", "(CNPJ do laboratório) não informado ou inválido");
  const std::string codigo = AparadoS2220(exame, "CODIGOEXAMETOXICOLOGICO");
  if (!CodigoExameToxicologicoValido(codigo) || !std::isalpha(static_cast<unsigned char>(codigo[0])) ||
      !std::isalpha(static_cast<unsigned char>(codigo[1])))
    FalharCampo(p, "FUNCEXAMEMED", "CODIGOEXAMETOXICOLOGICO", "deve ter duas letras seguidas de nove algarismos");
}

// What both events read: the examination, its worker, its doctor, the
// employer and the configuration; none when the examination or the worker
// is gone.
struct TnExameLido {
  std::unique_ptr<TnClientDataSet> exame;
  TnTrabalhadorExame trabalhador;
  TnMedicoExame medico;
  TnEmpregador empregador;
  const TnCFGEmpresa* cfg = nullptr;
};

std::optional<TnExameLido> LerExameDoEvento(const TnPedidoEvento& p, bool toxicologico) {
  if (p.operacao == kOperacaoExclusao)
    FalharCampo(p, "ESOCIALTRANSACAO", "OPERACAO",
                "a exclusão do evento é feita pelo S-3000, não por um novo " + p.evento);
  TnExameLido lido;
  lido.exame = LerExame(p);
  if (lido.exame->IsEmpty()) return std::nullopt;
  ConferirTipo(p, InteiroOuZeroS2220(*lido.exame, "TIPOEXAMEMED"));
  if (toxicologico) ConferirDadosToxicologicos(p, *lido.exame);
  const std::optional<TnTrabalhadorExame> trabalhador = LerTrabalhador(p);
  if (!trabalhador) return std::nullopt;
  lido.trabalhador = *trabalhador;
  lido.medico = LerMedico(p, *lido.exame);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return std::nullopt;
  lido.empregador = *empregador;
  lido.cfg = &LerConfiguracao(p);
  return lido;
}

// The event element with ideEvento, ideEmpregador and ideVinculo.
TnNo IniciarEventoExame(TnDocumentoXMLEvento& doc, const char* elemento, const TnPedidoEvento& p,
                        const TnExameLido& lido, TnEventoGerado& gerado) {
  auto evento = IniciarEventoTrabalhador(doc, elemento, p, lido.empregador, *lido.cfg, gerado);
  evento.Filho("ideVinculo").Texto("cpfTrab", lido.trabalhador.cpf).Texto("matricula", lido.trabalhador.matricula);
  return evento;
}

}  // namespace

TnEventoGerado EscreverS2220(const TnPedidoEvento& p) {
  const std::optional<TnExameLido> lido = LerExameDoEvento(p, false);
  if (!lido) return {};
  const TnClientDataSet& exame = *lido->exame;
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtMonit", p.versaoLeiaute));
  auto evento = IniciarEventoExame(doc, "evtMonit", p, *lido, gerado);
  auto ocupacional = evento.Filho("exMedOcup");
  ocupacional.Texto("tpExameOcup", std::to_string(*TipoExameOcupacional(InteiroOuZeroS2220(exame, "TIPOEXAMEMED"))));
  auto aso = ocupacional.Filho("aso");
  aso.Texto("dtAso", exame.FieldByName("DATAEXAME").ComoData().ParaTextoISO());
  const int resultado = InteiroOuZeroS2220(exame, "RESULTADOASO");
  if (resultado == 1 || resultado == 2) aso.Texto("resAso", std::to_string(resultado));
  EscreverExamesComplementares(aso, p, exame);
  EscreverMedico(aso.Filho("medico"), lido->medico, "nmMed");
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS2221(const TnPedidoEvento& p) {
  const std::optional<TnExameLido> lido = LerExameDoEvento(p, true);
  if (!lido) return {};
  const TnClientDataSet& exame = *lido->exame;
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtToxic", p.versaoLeiaute));
  auto evento = IniciarEventoExame(doc, "evtToxic", p, *lido, gerado);
  auto toxicologico = evento.Filho("toxicologico");
  toxicologico.Texto("dtExame", exame.FieldByName("DATAEXAME").ComoData().ParaTextoISO())
      .Texto("cnpjLab", SoDigitos(exame.FieldByName("CNPJLAB").ComoString()))
      .Texto("codSeqExame", AparadoS2220(exame, "CODIGOEXAMETOXICOLOGICO").substr(0, 11));
  EscreverMedico(toxicologico, lido->medico, "nmMed");
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS2220(kEventoMonitoramentoSaude, EscreverS2220);
const TnRegistroEscritor kS2221(kEventoExameToxicologico, EscreverS2221);
}  // namespace

}  // namespace bookkeeping
