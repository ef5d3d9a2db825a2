#include "nDemoDemonstrativoReinf_U.h"

#include <cstdint>
#include <memory>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaDemonstrativo = 1;
constexpr const char* kOrigemDemonstrativo = "Demonstração dos demonstrativos EFD-Reinf";
constexpr const char* kIdR4020Demonstracao = "ID1123456780000002025032010000000001";
constexpr const char* kIdR9015Demonstracao = "ID9123456780000002025032510000000001";
constexpr const char* kReciboR4020Demonstracao = "1-55-2025-0003-100001";
constexpr const char* kReciboR4099Demonstracao = "1-55-2025-0003-100002";

std::shared_ptr<ITnAssinadorXML> AssinadorDemonstrativo() {
  static const std::shared_ptr<ITnAssinadorXML> assinador = [] {
    const std::string senha = SenhaAleatoriaCertificado();
    return CriarAssinadorCertificado(
        TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DE DEMONSTRACAO", senha), senha));
  }();
  return assinador;
}

// The payment of 05/03/2025: 10.000,00 of technical services (nature
// 17001) with IRRF 1,5% and PIS/COFINS/CSLL 4,65% withheld.
std::string R4020SemAssinatura() {
  return "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt4020PagtoBeneficiarioPJ/v2_01_02\">"
         "<evtRetPJ id=\"" + std::string(kIdR4020Demonstracao) +
         "\"><ideEvento><indRetif>1</indRetif><perApur>2025-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
         "<verProc>Tavirel</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>"
         "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>12345678000195</nrInscEstab><ideBenef>"
         "<cnpjBenef>11444777000161</cnpjBenef><idePgto><natRend>17001</natRend><infoPgto><dtFG>2025-03-05</dtFG>"
         "<vlrBruto>10000,00</vlrBruto><retencoes><vlrBaseIR>10000,00</vlrBaseIR><vlrIR>150,00</vlrIR>"
         "<vlrBaseCSLL>10000,00</vlrBaseCSLL><vlrCSLL>100,00</vlrCSLL><vlrBaseCofins>10000,00</vlrBaseCofins>"
         "<vlrCofins>300,00</vlrCofins><vlrBasePP>10000,00</vlrBasePP><vlrPP>65,00</vlrPP></retencoes>"
         "</infoPgto></idePgto></ideBenef></ideEstab></evtRetPJ></Reinf>";
}

// The government's totals of the month: the IRRF (1708-06) and the
// PIS/COFINS/CSLL (5952-01) of the payment.
std::string R9015SemAssinatura() {
  return "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtRetCons/v2_01_02\"><evtRetCons id=\"" +
         std::string(kIdR9015Demonstracao) +
         "\"><ideEvento><perApur>2025-03</perApur></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
         "</ideContri><ideRecRetorno><ideStatus><cdRetorno>0</cdRetorno><descRetorno>SUCESSO</descRetorno>"
         "</ideStatus></ideRecRetorno><infoRecEv><nrRecArqBase>" + kReciboR4099Demonstracao +
         "</nrRecArqBase><dhRecepcao>2025-03-25T10:00:00</dhRecepcao><dhProcess>2025-03-25T10:00:05</dhProcess>"
         "<tpEv>R-4099</tpEv><idEv>ID1123456780000002025032510000000002</idEv><hash>AAAA</hash><fechRet>0</fechRet>"
         "</infoRecEv><infoTotalCR><totApurMen><CRMen>170806</CRMen><vlrCRMenDCTF>150,00</vlrCRMenDCTF></totApurMen>"
         "<totApurMen><CRMen>595201</CRMen><vlrCRMenDCTF>465,00</vlrCRMenDCTF></totApurMen></infoTotalCR>"
         "</evtRetCons></Reinf>";
}

bool TemDemonstrativo(TnDMConexao& conexao, const char* evento) {
  return !conexao
              .Abrir("SELECT 1 FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = :V AND ORIGEMTRANSACAO = :O",
                     {{"E", kEmpresaDemonstrativo}, {"V", std::string(evento)}, {"O", std::string(kOrigemDemonstrativo)}},
                     1)
              ->IsEmpty();
}

// A processed EFD-Reinf transaction of 03/2025 with its key data and one
// stored document (the event sent or the return), in the caller's transaction.
struct TnTransacaoDemonstrativo {
  const char* evento;
  const char* idEvento;
  const char* recibo;
  std::vector<TnCampoOperacao> dados;
  std::string xml;
  TnColunaXML coluna;
};
std::int64_t GravarProcessada(TnDMConexao& conexao, const TnTransacaoDemonstrativo& d) {
  TnESocialTransacao t(conexao, kEmpresaDemonstrativo);
  t.escrituracao = static_cast<int>(TnEscrituracao::EFDReinf);
  t.evento = d.evento;
  t.idEvento = d.idEvento;
  t.status = kStatusProcessado;
  t.recibo = d.recibo;
  t.data = TnData::DeAnoMesDia(2025, 3, 25);
  t.dataHoraLcto = TnDataHora(TnData::DeAnoMesDia(2025, 3, 25));
  t.origemTransacao = kOrigemDemonstrativo;
  for (const TnCampoOperacao& c : d.dados) t.AdicionarDado(c.nome, c.valor);
  t.Gravar();
  GravarXMLTransacao(conexao, kEmpresaDemonstrativo, t.CodigoESocialTransacao(), d.xml, d.coluna);
  return t.CodigoESocialTransacao();
}

}  // namespace

std::string XMLDemonstracaoR4020() { return AssinadorDemonstrativo()->Assinar(R4020SemAssinatura(), kIdR4020Demonstracao); }

std::string XMLDemonstracaoR9015() { return AssinadorDemonstrativo()->Assinar(R9015SemAssinatura(), kIdR9015Demonstracao); }

std::string GravarDemonstrativoReinfDemonstracao(TnDMConexao& conexao) {
  const TnValor competencia(TnData::DeAnoMesDia(2025, 3, 1));
  const TnTransacaoDemonstrativo transacoes[] = {
      {"R-4020",
       kIdR4020Demonstracao,
       kReciboR4020Demonstracao,
       {{"CODIGOESTAB", TnValor(1)}, {"COMPETENCIA", competencia}, {"INSCRFEDERAL", TnValor(std::string("11444777000161"))}},
       XMLDemonstracaoR4020(),
       TnColunaXML::Envio},
      {"R-4099",
       "ID1123456780000002025032510000000002",
       kReciboR4099Demonstracao,
       {{"COMPETENCIA", competencia}, {"INDICATIVOEVENTO", TnValor(0)}},
       XMLDemonstracaoR9015(),
       TnColunaXML::Retorno},
  };
  std::string feito;
  for (const TnTransacaoDemonstrativo& d : transacoes) {
    if (TemDemonstrativo(conexao, d.evento)) continue;
    const std::int64_t codigo = EmTransacao(conexao, [&] { return GravarProcessada(conexao, d); });
    feito += (feito.empty() ? "" : "\n") + std::string(d.evento) + " " + std::to_string(codigo) +
             " processado em 03/2025 para o Demonstrativo EFD-Reinf.";
  }
  return feito;
}

void RemoverDemonstrativoReinfDemonstracao(TnDMConexao& conexao) {
  const TnParametros origem{{"E", kEmpresaDemonstrativo}, {"O", std::string(kOrigemDemonstrativo)}};
  const std::string daDemonstracao =
      " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO IN (SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO "
      "WHERE CODIGOEMPRESA = :E AND ORIGEMTRANSACAO = :O)";
  EmTransacao(conexao, [&] {
    for (const char* tabela : {"ESOCIALXML", "ESOCIALDADOSR4020", "ESOCIALDADOSR4099"})
      conexao.Executar(std::string("DELETE FROM ") + tabela + daDemonstracao, origem);
    conexao.Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND ORIGEMTRANSACAO = :O", origem);
  });
}

namespace {

const TnRegistroPassoDemo kPassoDemonstrativoReinf({.nome = "Demonstrativo EFD-Reinf da empresa de demonstração",
                                                    .ordem = 340,
                                                    .executar = [](TnDMConexao& conexao) {
                                                      return GravarDemonstrativoReinfDemonstracao(conexao);
                                                    }});

}  // namespace

}  // namespace ostrel
