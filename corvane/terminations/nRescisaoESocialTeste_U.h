#pragma once
// The termination's eSocial tests (tests only) on the module fixture: the
// demo company's transaction tables declared, its terminations of 2025
// selected, and Daniel Rocha's termination of 28/02/2025 (demo contract 51,
// admitted 01/06/2021): dismissed without just cause (cause 2, reason 02)
// with the notice indemnified on the day, 39 days.
#include <string>

#include "nRescisaoDemoTeste_U.h"
#include "nValidacoesRescisao_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

inline const fw::TnParesCampo kRescisaoDaniel = {{"CODIGOFUNCCONTR", "51"},      {"COMPLEMENTAR", "1"},
                                             {"CODIGOCAUSA", "2"},           {"AVISOPREVIO", "2"},
                                             {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}};

class TnTesteRescisaoESocial : public fw::teste::TnTesteModulo {
 protected:
  // The demo saves Daniel's termination, with his S-2200 and S-2299: both
  // taken away, so that each test types it afresh.
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;  // a PostgreSQL case without a server: no connection
    for (const char* tabela : {"ESOCIALDADOSS2299", "ESOCIALDADOSS2200"}) {
      const std::string deContrato = std::string(" FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";
      Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO IN "
                         "(SELECT CODIGOESOCIALTRANSACAO" + deContrato + ")");
      Conexao().Executar("DELETE" + deContrato);
    }
    teste::ApagarRescisoesDaniel(Conexao());
  }
  fw::TnDMClientDataSet& AbrirRescisoes() {
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir("TnRuvDMRescisao");
  }
  // Typed as a person does, then saved; the error of the save, "" when it saved.
  std::string GravarRescisao(fw::TnDMClientDataSet& dm, const fw::TnParesCampo& campos = kRescisaoDaniel) {
    Responder({kBotaoNaoAlterar});  // the suggested payment date kept
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      for (const auto& [campo, texto] : campos) fw::DigitarCampo(dm, campo, texto);
      dm.Gravar();
    });
  }
};

// A termination event's lot return as the government answers it: the
// event's receipt on the day (AAAA-MM-DD) and its S-5001 and S-5003, signed,
// each the shared header (receipt, period AAAA-MM, worker's CPF) followed by
// its own body (infoCpCalc/infoCp; infoFGTS).
struct TnRetornoTotalizadoresRescisao {
  std::string idEvento, recibo, perApur, cpf, dia, corpo5001, corpo5003;
};

inline std::string RetornoComTotalizadoresRescisao(const TnRetornoTotalizadoresRescisao& r) {
  const std::string cabecalho = "<ideEvento><nrRecArqBase>" + r.recibo + "</nrRecArqBase><indApuracao>1</indApuracao>"
                                "<perApur>" + r.perApur + "</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                                "<nrInsc>12345678</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>" + r.cpf +
                                "</cpfTrab></ideTrabalhador>";
  std::string digitosDia;
  for (char c : r.dia)
    if (c != '-') digitosDia += c;
  const auto totalizador = [&](const std::string& elemento, const char* sufixo, const std::string& corpo) {
    const std::string id = "ID112345678000000" + digitosDia + "1000000" + sufixo;
    return bookkeeping::teste::TnAssinadorFormal().Assinar(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + elemento + "/v_S_01_03_00\"><" + elemento +
            " Id=\"" + id + "\">" + cabecalho + corpo + "</" + elemento + "></eSocial>",
        id);
  };
  return bookkeeping::MontarRetornoProcessamentoLoteESocial(
      201,
      {{r.idEvento,
        bookkeeping::MontarRetornoEventoESocial({1, "12345678"}, 201, r.recibo, {}, r.dia + "T10:00:00-03:00"),
        {{"S5001", totalizador("evtBasesTrab", "5001", r.corpo5001)},
         {"S5003", totalizador("evtBasesFGTS", "5003", r.corpo5003)}}}},
      {});
}

}  // namespace corvane::teste
